#pragma once

#include <string>

class TDatentraegerList;

// Loads an existing catalogue file; prints a message and returns false when
// it cannot be read.
bool LoadCatalogFile(const std::string& path, TDatentraegerList& catalog);

// A command-line text as a stored text: UTF-8 to CP1252, no record breakers.
std::string StoredText(const char* utf8);
// A disc name given on the command line, as a disc stores it: a stored text
// cut to the width of a disc name.
std::string StoredDiscName(const char* utf8);

// Prints a message in CP1252 to stderr as UTF-8, with a line end.
void PrintMessage(const std::string& cp1252);
