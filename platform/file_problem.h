#pragma once

#include <string>

// Texts about a file that could not be read or written. Paths are native
// (UTF-8); reasons are the system's error texts.

// "path: reason", UTF-8.
std::string FileProblemText(const std::string& path, const std::string& reason);
// The system's text for errno value error.
std::string SystemErrorText(int error);
// A message for the user: the program's own first line, an empty
// line, then the problem (as made by FileProblemText).
std::string FileProblemMessage(const char* firstLine, const std::string& problem);
