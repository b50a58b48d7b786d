#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The alphabetical order of the program's tree views over UTF-8 names:
// punctuation and symbols first (by their Windows-1252 byte), then digits,
// then letters. Case is ignored and an accented letter sorts with its base
// letter (Ä and Ā with A, ß as SS); only when two names are otherwise equal
// does the unaccented one come first. Letters without a Windows-1252 base
// follow the Latin ones by their code point. Names equal but for case compare
// equal, so a stable sort keeps them in their given order.
int CompareTreeOrder(std::string_view a, std::string_view b);

inline bool TreeOrderLess(std::string_view a, std::string_view b) {
    return CompareTreeOrder(a, b) < 0;
}

// Appends the sort key of a name: keys compare as bytes (shorter first where
// one begins the other) exactly as CompareTreeOrder compares their names, and
// are equal exactly where it gives 0. A name sorted many times is cheaper by
// its key, made once.
void AppendTreeOrderKey(std::string& key, std::string_view name);
// The same written to out, which has room for TreeOrderKeyLimit(name.size())
// bytes; returns the key's length.
size_t TreeOrderKey(std::string_view name, char* out);
// Each byte of a name gives at most two weights and an accent of four bytes each.
constexpr size_t TreeOrderKeyLimit(size_t nameBytes) {
    return 12 * nameBytes + 1;
}
// The first eight bytes of the key as one number, the first byte the
// highest, zeros past the key's end: heads that differ order their names.
uint64_t TreeOrderKeyHead(std::string_view name);
