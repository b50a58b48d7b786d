#include "platform/encoding.h"

#include <cstdint>

#include "platform/utf8_text.h"

namespace {

// Unicode code points of CP1252 0x80..0x9F; 0 marks the five unassigned bytes.
const char16_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char CodePointToCp1252(uint32_t cp) {
    int byte = Cp1252ByteOf(cp);
    return byte < 0 ? '?' : static_cast<char>(byte);
}

// Decodes the whole text; false when it is not valid UTF-8.
bool DecodeUtf8(std::string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        uint32_t cp = NextCodePoint(s, i);
        if (cp == kNotUtf8) return false;
        out.push_back(CodePointToCp1252(cp));
    }
    return true;
}

}  // namespace

int Cp1252ByteOf(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        // The five unassigned bytes travel as the C1 controls of the same value.
        char16_t mapped = kHighControls[i] ? kHighControls[i] : static_cast<char16_t>(0x80 + i);
        if (mapped == cp) return 0x80 + i;
    }
    return -1;
}

uint32_t Cp1252CodePoint(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    char16_t cp = kHighControls[byte - 0x80];
    return cp ? cp : byte;  // unassigned bytes map to the C1 control of the same value
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    if (DecodeUtf8(utf8, out)) return out;
    return std::string(utf8);
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (char ch : cp1252) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out.push_back(ch);
        else
            AppendUtf8(out, Cp1252CodePoint(c));
    }
    return out;
}

std::string TextOfName(std::string_view name) {
    return IsValidUtf8(name) ? std::string(name) : Cp1252ToUtf8(name);
}

void ReplaceRecordBreakers(std::string& text) {
    for (char& c : text)
        if (c == '\x01' || c == '\r' || c == '\n') c = '?';
}

void ReplaceRecordBreakers(char* text) {
    for (; *text; ++text)
        if (*text == '\x01' || *text == '\r' || *text == '\n') *text = '?';
}
