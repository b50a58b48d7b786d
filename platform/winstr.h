#pragma once

#include <cstddef>
#include <cstdint>

// Small string and arithmetic helpers with the semantics the program has always
// relied on: fixed-width NUL-terminated fields, atoi-style decimal parsing and
// rounding multiply-divide.

// a * b / c in 64 bits, rounded to the nearest integer, halves away from zero.
// A divisor of 0 gives -1.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// Skips leading blanks (space, tab, CR, LF, VT, FF), takes one optional sign,
// then digits up to the first non-digit. No digits give 0. Saturates at the
// int64 range instead of overflowing.
int64_t ParseDecimal(const char* text);

// v brought into the int32 range (values outside it become the nearest bound).
inline int32_t SaturateToInt32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}
inline int32_t ParseDecimal32(const char* text) {
    return SaturateToInt32(ParseDecimal(text));
}

// Leading decimal floating-point number of the text (blanks, sign, digits, one
// '.', digits), as the double nearest to it; anything after it is ignored; no
// number gives 0.
double ParseDecimalFloat(const char* text);

// Byte-wise comparison as unsigned values (<0, 0, >0).
int CompareBytes(const char* a, const char* b);
// Folds only ASCII a-z to upper case, then compares bytes as unsigned values.
int CompareNoCaseAscii(const char* a, const char* b);

// Copies at most size-1 bytes of src into dst and terminates it. size 0 does nothing.
void CopyCut(char* dst, size_t size, const char* src);
template <size_t N>
inline void CopyCut(char (&dst)[N], const char* src) {
    CopyCut(dst, N, src);
}

// ASCII-only case folding in place (umlauts and other bytes stay).
void ToLowerAscii(char* text);
void ToUpperAscii(char* text);
