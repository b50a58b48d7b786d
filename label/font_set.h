#pragma once

#include <cstdint>

#include "label/font_choice.h"

enum FontElement : int { Title = 0, Title2 = 1, Footer = 2, Structure = 3, FontElementCount = 4 };

// The four fonts of one label in the order title, second title, footer, structure.
struct FontSet {
    FontSpec Fonts[FontElementCount];
    uint8_t Loaded = 0;
    int32_t Kind = 0;  // LabelKind code: 1 inlay, 2 booklet
};

// Section suffixes of the four elements, in element order.
inline const char* FontSectionSuffix(int element) {
    static const char* const kSuffixes[FontElementCount] = {"_TITLE", "_TITLE2", "_FOOTER", "_STRUCTURE"};
    return kSuffixes[element];
}
