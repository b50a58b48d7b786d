#include "platform/stored_text.h"

#include <cstdint>
#include <cstring>

#include "platform/encoding.h"
#include "platform/utf8_text.h"

namespace {

constexpr uint32_t kAmpersand = 38;
constexpr size_t kMaxDigits = 7;  // 1114111

// The length of "#digits;" at s[q] in its shortest digits, with its value;
// 0 when there is none.
size_t ReferenceBody(std::string_view s, size_t q, uint32_t& value) {
    if (q >= s.size() || s[q] != '#') return 0;
    size_t k = q + 1;
    if (k >= s.size() || s[k] < '1' || s[k] > '9') return 0;
    value = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') {
        if (k - q > kMaxDigits) return 0;
        value = value * 10 + static_cast<uint32_t>(s[k] - '0');
        ++k;
    }
    if (k >= s.size() || s[k] != ';') return 0;
    return k + 1 - q;
}

bool NeedsReference(uint32_t cp) {
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) && Cp1252ByteOf(cp) < 0;
}

// Whether '&' followed by s[q...] is read as a reference.
bool AmpersandStartsReference(std::string_view s, size_t q) {
    for (;;) {
        uint32_t value = 0;
        size_t length = ReferenceBody(s, q, value);
        if (length == 0) return false;
        if (NeedsReference(value)) return true;
        if (value != kAmpersand) return false;
        q += length;
    }
}

}  // namespace

bool IsPlainStoredText(const char* text, size_t length) {
    unsigned char any = 0;
    for (size_t i = 0; i < length; ++i) any |= static_cast<unsigned char>(text[i]);
    if (any >= 0x80) return false;
    for (const char* p = text; (p = static_cast<const char*>(std::memchr(p, '&', length - (p - text))));) {
        if (p + 1 < text + length && p[1] == '#') return false;
        ++p;
    }
    return true;
}

void AppendDecodedStoredText(std::string& out, std::string_view s) {
    out.reserve(out.size() + s.size() + s.size() / 4);
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '&') {
            uint32_t value = 0;
            size_t length = ReferenceBody(s, i + 1, value);
            if (length && (NeedsReference(value) ||
                           (value == kAmpersand && AmpersandStartsReference(s, i + 1 + length)))) {
                AppendUtf8(out, value);
                i += 1 + length;
                continue;
            }
        }
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else
            AppendUtf8(out, Cp1252CodePoint(c));
        ++i;
    }
}

std::string DecodeStoredText(std::string_view stored) {
    std::string out;
    AppendDecodedStoredText(out, stored);
    return out;
}

void AppendEncodedStoredText(std::string& out, std::string_view s) {
    out.reserve(out.size() + s.size());
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        uint32_t cp = NextCodePoint(s, i);
        if (cp == kNotUtf8) {
            out.push_back(s[start]);
        } else if (cp == '&' && AmpersandStartsReference(s, i)) {
            out += "&#38;";
        } else if (int byte = Cp1252ByteOf(cp); byte >= 0) {
            out.push_back(static_cast<char>(byte));
        } else {
            out += "&#";
            out += std::to_string(cp);
            out.push_back(';');
        }
    }
}

std::string EncodeStoredText(std::string_view utf8) {
    std::string out;
    AppendEncodedStoredText(out, utf8);
    return out;
}
