#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts in memory are UTF-8; files of the old formats are Windows-1252.

// A valid UTF-8 text becomes CP1252, a character CP1252 lacks becomes '?'.
// A text that is not valid UTF-8 is taken byte for byte.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);
// The text of a file-system name: a valid UTF-8 name as it is, any other
// read as CP1252.
std::string TextOfName(std::string_view name);

// The CP1252 byte of a character, or -1 when CP1252 lacks it.
int Cp1252ByteOf(uint32_t codePoint);
// The character of a CP1252 byte.
uint32_t Cp1252CodePoint(unsigned char byte);

// Replaces 0x01, CR and LF by '?' so a text can never break a record or a line.
void ReplaceRecordBreakers(std::string& text);
void ReplaceRecordBreakers(char* text);
