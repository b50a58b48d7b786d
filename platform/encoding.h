#pragma once

#include <string>
#include <string_view>

// Stored texts are Windows-1252; file-system names and widgets are UTF-8.

// A valid UTF-8 text becomes CP1252, a character CP1252 lacks becomes '?'.
// A text that is not valid UTF-8 is taken byte for byte.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);

// Replaces 0x01, CR and LF by '?' so a text can never break a record or a line.
void ReplaceRecordBreakers(std::string& text);
void ReplaceRecordBreakers(char* text);
