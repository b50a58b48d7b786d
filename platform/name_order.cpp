#include "platform/name_order.h"

#include <utf8proc.h>

#include <cstdint>
#include <string_view>

#include "platform/encoding.h"
#include "platform/utf8_text.h"

namespace {

inline uint32_t FoldAsciiUpper(uint32_t c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

struct CharKey {
    uint32_t primary;
    uint32_t secondary;  // 0 for Windows-1252 characters
};

CharKey KeyOf(uint32_t cp, unsigned char rawByte) {
    if (cp == kNotUtf8) return {rawByte, 0};  // a stray byte weighs as itself
    if (int byte = Cp1252ByteOf(cp); byte >= 0) return {FoldAsciiUpper(static_cast<uint32_t>(byte)), 0};
    utf8proc_int32_t parts[8];
    int boundClass = 0;
    utf8proc_ssize_t n =
        utf8proc_decompose_char(static_cast<utf8proc_int32_t>(cp), parts, 8, UTF8PROC_DECOMPOSE, &boundClass);
    if (n >= 1 && n <= 8) {
        int base = Cp1252ByteOf(static_cast<uint32_t>(parts[0]));
        if (base >= 0 && static_cast<uint32_t>(parts[0]) != cp)
            return {FoldAsciiUpper(static_cast<uint32_t>(base)), cp};
    }
    return {0x100 + FoldCodePoint(cp), cp};
}

// Compares one level of the keys; the first difference decides.
template <typename Level>
int CompareLevel(std::string_view a, std::string_view b, Level level) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
        uint32_t kx, ky;
        if ((x | y) < 0x80) {
            kx = level(CharKey{FoldAsciiUpper(x), 0});
            ky = level(CharKey{FoldAsciiUpper(y), 0});
            ++i;
            ++j;
        } else {
            kx = level(KeyOf(NextCodePoint(a, i), x));
            ky = level(KeyOf(NextCodePoint(b, j), y));
        }
        if (kx != ky) return kx < ky ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

int CompareNamesNoCase(const char* a, const char* b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    // ASCII, the usual case, exactly as the byte comparison always did.
    for (;; ++p, ++q) {
        if ((*p | *q) >= 0x80) break;
        uint32_t x = FoldAsciiUpper(*p), y = FoldAsciiUpper(*q);
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
    const std::string_view ra(reinterpret_cast<const char*>(p)), rb(reinterpret_cast<const char*>(q));
    if (int c = CompareLevel(ra, rb, [](CharKey k) { return k.primary; })) return c;
    return CompareLevel(ra, rb, [](CharKey k) { return k.secondary; });
}
