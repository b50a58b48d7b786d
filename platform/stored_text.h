#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The form of texts in catalogue files and ZINDO.INI. The files stay
// Windows-1252: a character Windows-1252 holds is its one byte, any other
// character is a decimal reference "&#1050;". A reference is read back only
// where it names a character Windows-1252 cannot hold, in its shortest
// digits; "&#38;" stands for a literal '&' that would otherwise start such a
// reference (or another "&#38;" that would be read so). In memory the texts
// are UTF-8.

// True when the stored bytes are the same as their text in memory: all ASCII
// and no reference can start in them.
bool IsPlainStoredText(const char* text, size_t length);
inline bool IsPlainStoredText(std::string_view text) {
    return IsPlainStoredText(text.data(), text.size());
}

// Appends the UTF-8 text of stored bytes.
void AppendDecodedStoredText(std::string& out, std::string_view stored);
std::string DecodeStoredText(std::string_view stored);
// Appends the stored bytes of a UTF-8 text. Bytes that are no UTF-8 are kept.
void AppendEncodedStoredText(std::string& out, std::string_view utf8);
std::string EncodeStoredText(std::string_view utf8);
