#include "catalog/name_case.h"

namespace {

inline unsigned char UpperByte(unsigned char c) {
    switch (c) {
        case 0xE4:
            return 0xC4;  // ä
        case 0xF6:
            return 0xD6;  // ö
        case 0xFC:
            return 0xDC;  // ü
        default:
            return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
    }
}

inline unsigned char LowerByte(unsigned char c) {
    switch (c) {
        case 0xC4:
            return 0xE4;
        case 0xD6:
            return 0xF6;
        case 0xDC:
            return 0xFC;
        default:
            return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
    }
}

}  // namespace

void NormalizeNameCase(char* name) {
    if (!name || !name[0] || !name[1]) return;
    // Equal to its upper-case copy means no byte changes when upper-cased.
    for (const char* p = name; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (UpperByte(c) != c) return;
    }
    for (char* p = name + 1; *p; ++p) *p = static_cast<char>(LowerByte(static_cast<unsigned char>(*p)));
}
