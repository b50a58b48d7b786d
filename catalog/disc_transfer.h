#pragma once

#include "catalog/disc_texts.h"

// What the disc dialogs exchange with their caller: the disc's name and
// description at the widths of the disc record's fields (UTF-8, up to four
// bytes a character).
struct DiscTransfer {
    static constexpr int kNameChars = static_cast<int>(DiscTexts::kWidth[DiscTexts::Name]);
    static constexpr int kDescriptionChars = static_cast<int>(DiscTexts::kWidth[DiscTexts::Description]);
    char Name[kNameChars * 4 + 1] = "";
    char Description[kDescriptionChars * 4 + 1] = "";
};
