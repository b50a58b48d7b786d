#pragma once

// The order of a disc's records as the scanner writes them and lists sort
// them ascending: Windows-1252 texts compare as always (ASCII letters folded,
// then the unsigned Windows-1252 bytes). A character Windows-1252 lacks
// sorts by its base letter (that of its canonical decomposition) where that
// letter is a Windows-1252 one, else after every Windows-1252 byte by its
// case-folded code point; texts equal so far then compare by those
// characters, so the order is total for them. Texts of Windows-1252
// characters only that differ just in case compare equal, as always.
int CompareNamesNoCase(const char* a, const char* b);
