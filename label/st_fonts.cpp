#include "label/st_fonts.h"

#include <cassert>
#include <cstdio>
#include <string>

#include "catalog/catalog_line_writer.h"
#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/profile.h"
#include "platform/winstr.h"
#include "settings/settings_file.h"
#include "platform/system_colors.h"

namespace {

// The font keys after "ValidFontData", in the order of the settings file and
// the catalogue block, with the values a missing key takes.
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

const char kValidKey[] = "ValidFontData";
const char kNoStyle[] = "NULL";
const size_t kProfileValueBuffer = 101;
const size_t kBlockLineLimit = 255;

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

void ApplyValue(FontSpec& font, int key, const char* value) {
    int64_t number = ParseDecimal(value);
    if (key <= KeyWeight) {
        *IntField(font.LogFont, key) = static_cast<int32_t>(number);
    } else if (key <= KeyPitchAndFamily) {
        *ByteField(font.LogFont, key) = static_cast<uint8_t>(number);
    } else if (key == KeyFaceName) {
        CopyCut(font.LogFont.lfFaceName, value);
    } else if (key == KeyFlags) {
        font.Flags = static_cast<uint32_t>(number);
    } else if (key == KeyFontType) {
        font.FontType = static_cast<uint16_t>(number);
    } else if (key == KeyPointSize) {
        font.PointSize = static_cast<int32_t>(number);
    } else if (key == KeyStyle) {
        if (std::string(value) == kNoStyle)
            font.Style.reset();
        else
            font.Style = value;
    } else {
        font.Color = static_cast<uint32_t>(number);
    }
}

// The text stored for a key; numbers as signed decimal, bytes as 0..255.
std::string ValueText(const FontSpec& font, int key) {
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
        return font.Style ? *font.Style : kNoStyle;
    else
        number = static_cast<int32_t>(ResolveColor(font.Color));
    char text[24];
    std::snprintf(text, sizeof text, "%lld", number);
    return text;
}

BlockRead ReadFontBlock(FontSpec& font, CatalogLineReader& reader) {
    const char* value = nullptr;
    if (!reader.ReadLine(kBlockLineLimit) || !reader.ReadLine(kBlockLineLimit) ||
        !(value = reader.ReadLine(kBlockLineLimit))) {
        return BlockRead::Truncated;
    }
    if (ParseDecimal(value) != 1) return BlockRead::NoFontData;
    for (int key = 0; key < FontKeyCount; ++key) {
        if (!reader.ReadLine(kBlockLineLimit) || !(value = reader.ReadLine(kBlockLineLimit))) {
            return BlockRead::Truncated;
        }
        ApplyValue(font, key, value);
    }
    return BlockRead::Ok;
}

bool WriteFontBlock(const FontSpec& font, AtomicFileWriter& out, const std::string& section) {
    bool ok = WriteCatalogLine(out, section.c_str()) && out.WriteLine(kValidKey) && out.WriteLine("1");
    for (int key = 0; key < FontKeyCount && ok; ++key) {
        ok = out.WriteLine(kKeys[key].key) && WriteCatalogLine(out, ValueText(font, key).c_str());
    }
    return ok;
}

}  // namespace

void LoadFont(FontSpec& font, const char* section) {
    char value[kProfileValueBuffer];
    for (int key = 0; key < FontKeyCount; ++key) {
        ReadProfileString(section, kKeys[key].key, kKeys[key].value, value, sizeof value, kSettingsFileName);
        ApplyValue(font, key, value);
    }
}

bool SaveFont(const FontSpec& font, const char* section) {
    bool ok = WriteProfileString(section, kValidKey, "1", kSettingsFileName);
    for (int key = 0; key < FontKeyCount; ++key) {
        std::string value = ValueText(font, key);
        ReplaceRecordBreakers(value);
        ok = WriteProfileString(section, kKeys[key].key, value.c_str(), kSettingsFileName) && ok;
    }
    return ok;
}

void STFonts::LoadDefaults(const char* base) {
    for (int e = 0; e < FontElementCount; ++e)
        LoadFont(Fonts[e], (std::string(base) + FontSectionSuffix(e)).c_str());
    Loaded = 1;
}

bool STFonts::SaveDefaults(const char* base) const {
    bool ok = true;
    for (int e = 0; e < FontElementCount; ++e)
        ok = SaveFont(Fonts[e], (std::string(base) + FontSectionSuffix(e)).c_str()) && ok;
    return ok;
}

void STFonts::AppendSectionName(std::string& text) const {
    assert(Kind == 1 || Kind == 2);
    text += Kind == 1 ? "INLAY_FONT_" : "BOOKLET_FONT_";
}

BlockRead STFonts::ReadBlock(CatalogLineReader& reader) {
    for (int e = 0; e < FontElementCount; ++e) {
        BlockRead result = ReadFontBlock(Fonts[e], reader);
        if (result != BlockRead::Ok) return result;
    }
    return BlockRead::Ok;
}

bool STFonts::WriteBlock(AtomicFileWriter& out, const std::string& base) const {
    for (int e = 0; e < FontElementCount; ++e) {
        if (!WriteFontBlock(Fonts[e], out, base + FontSectionSuffix(e))) return false;
    }
    return true;
}
