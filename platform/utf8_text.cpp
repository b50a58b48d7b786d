#include "platform/utf8_text.h"

#include <utf8proc.h>

namespace {

inline bool IsGreek(uint32_t cp) {
    return (cp >= 0x0370 && cp <= 0x03FF) || (cp >= 0x1F00 && cp <= 0x1FFF);
}

// A Greek letter without its accents and breathings.
uint32_t GreekBase(uint32_t cp) {
    utf8proc_int32_t parts[8];
    int boundClass = 0;
    utf8proc_ssize_t n =
        utf8proc_decompose_char(static_cast<utf8proc_int32_t>(cp), parts, 8, UTF8PROC_DECOMPOSE, &boundClass);
    return n >= 1 && n <= 8 && IsGreek(static_cast<uint32_t>(parts[0])) ? static_cast<uint32_t>(parts[0])
                                                                        : cp;
}

template <typename MapCodePoint>
void AppendMapped(std::string& out, std::string_view text, MapCodePoint map) {
    out.reserve(out.size() + text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
            ++i;
            continue;
        }
        size_t start = i;
        uint32_t cp = NextCodePoint(text, i);
        if (cp == kNotUtf8)
            out.push_back(text[start]);
        else
            AppendUtf8(out, map(cp));
    }
}

}  // namespace

uint32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return kNotUtf8;
    }
    if (i + extra >= s.size()) {
        ++i;
        return kNotUtf8;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return kNotUtf8;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kNotUtf8;
    }
    i += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsAscii(std::string_view text) {
    unsigned char any = 0;
    for (char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size())
        if (NextCodePoint(text, i) == kNotUtf8) return false;
    return true;
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) NextCodePoint(text, i);
    return count;
}

size_t Utf8PrefixBytes(std::string_view text, size_t maxChars, size_t maxBytes) {
    size_t i = 0;
    for (size_t chars = 0; chars < maxChars && i < text.size(); ++chars) {
        size_t next = i;
        NextCodePoint(text, next);
        if (next > maxBytes) break;
        i = next;
    }
    return i;
}

void Utf8CutToChars(std::string& text, size_t maxChars) {
    text.resize(Utf8PrefixBytes(text, maxChars));
}

void Utf8CopyCut(char* dst, size_t size, const char* src, size_t maxChars) {
    if (size == 0 || !dst) return;
    std::string_view from = src ? src : "";
    size_t n = Utf8PrefixBytes(from, maxChars, size - 1);
    for (size_t k = 0; k < n; ++k) dst[k] = from[k];
    dst[n] = 0;
}

uint32_t FoldCodePoint(uint32_t cp) {
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
    if (IsGreek(cp)) cp = GreekBase(cp);
    utf8proc_int32_t folded[8];
    int boundClass = 0;
    utf8proc_ssize_t n =
        utf8proc_decompose_char(static_cast<utf8proc_int32_t>(cp), folded, 8, UTF8PROC_CASEFOLD, &boundClass);
    // A full folding into several characters (ß to "ss") is not a simple one:
    // the simple folding is then the lower-case mapping.
    if (n == 1) return static_cast<uint32_t>(folded[0]);
    return static_cast<uint32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(cp)));
}

void AppendFoldedCase(std::string& out, std::string_view text) {
    AppendMapped(out, text, FoldCodePoint);
}

std::string FoldCase(std::string_view text) {
    std::string out;
    AppendFoldedCase(out, text);
    return out;
}

std::string ToLowerUtf8(std::string_view text) {
    std::string out;
    AppendMapped(out, text, [](uint32_t cp) {
        return static_cast<uint32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(cp)));
    });
    return out;
}
