#pragma once

#include <string_view>

// The alphabetical order of the program's tree views over CP1252 names:
// punctuation and symbols first (by byte), then digits, then letters. Case is
// ignored and an accented letter sorts with its base letter (Ä with A, ß as
// SS); only when two names are otherwise equal does the unaccented one come
// first. Names equal but for case compare equal, so a stable sort keeps them
// in their given order.
int CompareTreeOrder(std::string_view a, std::string_view b);

inline bool TreeOrderLess(std::string_view a, std::string_view b) {
    return CompareTreeOrder(a, b) < 0;
}
