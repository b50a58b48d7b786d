#pragma once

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
