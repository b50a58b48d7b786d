#include "platform/winstr.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    int64_t product = static_cast<int64_t>(a) * static_cast<int64_t>(b);
    bool negative = (product < 0) != (c < 0);
    uint64_t magnitude = product < 0 ? static_cast<uint64_t>(-product) : static_cast<uint64_t>(product);
    uint64_t divisor = c < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(c)) : static_cast<uint64_t>(c);
    uint64_t quotient = (magnitude + divisor / 2) / divisor;
    int64_t result = negative ? -static_cast<int64_t>(quotient) : static_cast<int64_t>(quotient);
    if (result > std::numeric_limits<int32_t>::max() || result < std::numeric_limits<int32_t>::min())
        return -1;
    return static_cast<int32_t>(result);
}

static bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

int64_t ParseDecimal(const char* text) {
    if (!text) return 0;
    while (IsBlank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    // The magnitude saturates at the int64 range of its sign; checked before
    // each step so that it can never wrap.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    uint64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        uint64_t digit = static_cast<uint64_t>(*text - '0');
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    if (negative) return value == limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(value);
    return static_cast<int64_t>(value);
}

double ParseDecimalFloat(const char* text) {
    if (!text) return 0.0;
    while (IsBlank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    // The number's own characters, converted at once to the nearest double:
    // "2.45" must be the double nearest 2.45, not a sum of rounded tenths.
    std::string number;
    bool wholeNonZero = false;
    for (; *text >= '0' && *text <= '9'; ++text) {
        number += *text;
        wholeNonZero |= *text != '0';
    }
    if (*text == '.') {
        number += *text++;
        for (; *text >= '0' && *text <= '9'; ++text) number += *text;
    }
    if (number.empty() || number == ".") return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = wholeNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

int CompareBytes(const char* a, const char* b) {
    return std::strcmp(a, b);  // strcmp compares as unsigned char
}

static unsigned char FoldUpper(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}

int CompareNoCaseAscii(const char* a, const char* b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (;; ++p, ++q) {
        unsigned char x = FoldUpper(*p), y = FoldUpper(*q);
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}

void CopyCut(char* dst, size_t size, const char* src) {
    if (size == 0 || !dst) return;
    size_t n = 0;
    if (src)
        while (n + 1 < size && src[n]) ++n;
    std::memmove(dst, src ? src : "", n);
    dst[n] = 0;
}

void ToLowerAscii(char* text) {
    for (; *text; ++text)
        if (*text >= 'A' && *text <= 'Z') *text += 32;
}

void ToUpperAscii(char* text) {
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z') *text -= 32;
}
