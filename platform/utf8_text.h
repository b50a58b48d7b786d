#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 text helpers. In these, each byte of a sequence that is not valid
// UTF-8 counts as one character of its own and is kept as it is.

// Marks a byte that does not start a valid sequence.
constexpr uint32_t kNotUtf8 = 0xFFFFFFFFu;

// The character that starts at text[i], moving i past it. A byte that starts
// no valid sequence gives kNotUtf8 and moves i by one.
uint32_t NextCodePoint(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, uint32_t codePoint);

bool IsValidUtf8(std::string_view text);
bool IsAscii(std::string_view text);

// Number of characters.
size_t Utf8Length(std::string_view text);
// Bytes of the longest start of text that has at most maxChars characters
// and at most maxBytes bytes, never ending inside a character.
size_t Utf8PrefixBytes(std::string_view text, size_t maxChars, size_t maxBytes = SIZE_MAX);
// Cuts text to at most maxChars characters.
void Utf8CutToChars(std::string& text, size_t maxChars);
// Copies src into dst of size bytes (NUL included), keeping at most maxChars
// characters and never splitting one. size 0 does nothing.
void Utf8CopyCut(char* dst, size_t size, const char* src, size_t maxChars = SIZE_MAX);

// Unicode simple case folding, character by character, so that texts that
// differ only in case fold alike ("Кино"/"кино", "ÄRGER"/"ärger"). Greek
// letters also lose their accents, since Greek capitals are written without
// them ("ΣΟΦΙΑ"/"σοφία"). ASCII folds to lower case; ASCII text takes a fast
// path.
uint32_t FoldCodePoint(uint32_t codePoint);
std::string FoldCase(std::string_view text);
void AppendFoldedCase(std::string& out, std::string_view text);
// Simple lower-case mapping, for texts shown in lower case.
std::string ToLowerUtf8(std::string_view text);
