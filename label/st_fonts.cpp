#include "label/st_fonts.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>

#include "label/font_height.h"
#include "label/label_kind.h"
#include "platform/system_colors.h"
#include "platform/utf8_text.h"
#include "platform/winstr.h"

namespace {

enum FontKey {
    KeyHeight,
    KeyWidth,
    KeyEscapement,
    KeyOrientation,
    KeyWeight,
    KeyItalic,
    KeyUnderline,
    KeyStrikeOut,
    KeyCharSet,
    KeyOutPrecision,
    KeyClipPrecision,
    KeyQuality,
    KeyPitchAndFamily,
    KeyFaceName,
    KeyFlags,
    KeyFontType,
    KeyPointSize,
    KeyStyle,
    KeyColor,
    FontKeyCount
};
static_assert(FontKeyCount == FontKeys::kCount, "one entry per stored font key");

struct FontKeyDefault {
    const char* key;
    const char* value;
};
const FontKeyDefault kKeys[FontKeyCount] = {
    {"lfHeight", "-16"},        {"lfWidth", "0"},        {"lfEscapement", "0"},    {"lfOrientation", "0"},
    {"lfWeight", "400"},        {"lfItalic", "0"},       {"lfUnderline", "0"},     {"lfStrikeOut", "0"},
    {"lfCharSet", "0"},         {"lfOutPrecision", "3"}, {"lfClipPrecision", "2"}, {"lfQuality", "1"},
    {"lfPitchAndFamily", "34"}, {"lfFaceName", "Arial"}, {"Flags", "536871241"},   {"FontType", "9220"},
    {"PointSize", "120"},       {"Style", "NULL"},       {"Color", "0"},
};

// The byte and int32 fields of a LogFont by key; L is LogFont or const LogFont.
template <typename L>
auto ByteField(L& lf, int key) {
    decltype(&lf.lfItalic) fields[] = {&lf.lfItalic,  &lf.lfUnderline,     &lf.lfStrikeOut,
                                       &lf.lfCharSet, &lf.lfOutPrecision,  &lf.lfClipPrecision,
                                       &lf.lfQuality, &lf.lfPitchAndFamily};
    return fields[key - KeyItalic];
}

template <typename L>
auto IntField(L& lf, int key) {
    decltype(&lf.lfHeight) fields[] = {&lf.lfHeight, &lf.lfWidth, &lf.lfEscapement, &lf.lfOrientation,
                                       &lf.lfWeight};
    return fields[key - KeyHeight];
}

}  // namespace

const char* FontKeys::Name(int key) {
    return kKeys[key].key;
}

const char* FontKeys::Default(int key) {
    return kKeys[key].value;
}

void FontKeys::SetValue(FontSpec& font, int key, const char* value) {
    const int64_t number = ParseDecimal(value);
    if (key == KeyEscapement || key == KeyOrientation) {
        // An angle: whole turns add nothing.
        *IntField(font.LogFont, key) = static_cast<int32_t>(number % kFullTurn);
    } else if (key == KeyWeight) {
        font.LogFont.lfWeight = static_cast<int32_t>(std::clamp<int64_t>(number, 0, kFontWeightLimit));
    } else if (key <= KeyWidth) {
        *IntField(font.LogFont, key) =
            static_cast<int32_t>(std::clamp<int64_t>(number, -kFontHeightLimit, kFontHeightLimit));
    } else if (key <= KeyPitchAndFamily) {
        *ByteField(font.LogFont, key) = static_cast<uint8_t>(number);
    } else if (key == KeyFaceName) {
        Utf8CopyCut(font.LogFont.lfFaceName, sizeof font.LogFont.lfFaceName, value);
    } else if (key == KeyFlags) {
        font.Flags = static_cast<uint32_t>(SaturateToInt32(number));
    } else if (key == KeyFontType) {
        font.FontType = static_cast<uint16_t>(number);
    } else if (key == KeyPointSize) {
        font.PointSize = static_cast<int32_t>(std::clamp<int64_t>(number, 0, int64_t{kFontPointsLimit} * 10));
    } else if (key == KeyStyle) {
        if (std::strcmp(value, kNoStyle) == 0)
            font.Style.reset();
        else
            font.Style = value;
    } else {
        font.Color = static_cast<uint32_t>(SaturateToInt32(number));
    }
}

std::string FontKeys::ValueText(const FontSpec& font, int key, const SystemColors& colors) {
    const LogFont& lf = font.LogFont;
    long long number = 0;
    if (key <= KeyWeight)
        number = *IntField(lf, key);
    else if (key <= KeyPitchAndFamily)
        number = *ByteField(lf, key);
    else if (key == KeyFaceName)
        return lf.lfFaceName;
    else if (key == KeyFlags)
        number = static_cast<int32_t>(font.Flags);
    else if (key == KeyFontType)
        number = font.FontType;
    else if (key == KeyPointSize)
        number = font.PointSize;
    else if (key == KeyStyle)
        return font.Style && !font.Style->empty() ? *font.Style : kNoStyle;
    else
        number = static_cast<int32_t>(colors.Resolve(font.Color));
    char text[24];
    std::snprintf(text, sizeof text, "%lld", number);
    return text;
}

std::string FontKeys::ProfileValueText(const FontSpec& font, int key, const SystemColors& colors) {
    if (key == KeyStyle && font.Style && font.Style->empty()) return std::string();
    return ValueText(font, key, colors);
}

void STFonts::AppendSectionName(std::string& text) const {
    assert(Kind == KindCode(LabelKind::Inlay) || Kind == KindCode(LabelKind::Booklet));
    text += KindBaseName(KindOfCode(Kind));
    text += kFontSectionInfix;
}
