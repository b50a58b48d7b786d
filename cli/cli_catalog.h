#pragma once

#include <string>

class SettingsStore;
class TDatentraegerList;
struct LabelDefaults;

// Loads an existing catalogue file, taking the settings blocks it lacks from
// defaults; prints a message and returns false when it cannot be read.
bool LoadCatalogFile(const std::string& path, TDatentraegerList& catalog, const LabelDefaults& defaults);

// Reads the settings file into store; one that exists but cannot be read is
// reported and the program's defaults are used.
void LoadSettingsFile(SettingsStore& store);

// A command-line text as a text of the catalogue: UTF-8 (other bytes read as
// Windows-1252), no record breakers.
std::string StoredText(const char* utf8);
// A disc name given on the command line, as a disc stores it: a stored text
// cut to the width of a disc name in characters.
std::string StoredDiscName(const char* utf8);

// Prints a message to stderr, with a line end.
void PrintMessage(const std::string& text);
