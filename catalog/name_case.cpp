#include "catalog/name_case.h"

#include <utf8proc.h>

#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "platform/utf8_text.h"

namespace {

// Of the Windows-1252 letters only ASCII and the umlauts change case, as
// always; other characters by Unicode's simple mappings.
uint32_t UpperChar(uint32_t c) {
    if (Cp1252ByteOf(c) < 0) return static_cast<uint32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
    switch (c) {
        case 0xE4:
            return 0xC4;  // ä
        case 0xF6:
            return 0xD6;  // ö
        case 0xFC:
            return 0xDC;  // ü
        default:
            return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    }
}

uint32_t LowerChar(uint32_t c) {
    if (Cp1252ByteOf(c) < 0) return static_cast<uint32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
    switch (c) {
        case 0xC4:
            return 0xE4;
        case 0xD6:
            return 0xF6;
        case 0xDC:
            return 0xFC;
        default:
            return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
    }
}

}  // namespace

void NormalizeNameCase(char* name) {
    if (!name || !name[0]) return;
    const std::string_view text(name);
    size_t i = 0;
    NextCodePoint(text, i);
    const size_t second = i;
    if (second >= text.size()) return;
    // Equal to its upper-case copy means no character changes when upper-cased.
    while (i < text.size()) {
        uint32_t c = NextCodePoint(text, i);
        if (c != kNotUtf8 && UpperChar(c) != c) return;
    }
    std::string lower;
    for (i = second; i < text.size();) {
        const size_t start = i;
        uint32_t c = NextCodePoint(text, i);
        if (c == kNotUtf8) continue;
        lower.clear();
        AppendUtf8(lower, LowerChar(c));
        // In place: a lower-case letter of another length stays upper case.
        if (lower.size() == i - start) lower.copy(name + start, lower.size());
    }
}
