#include "catalog/label_blocks.h"

#include "catalog/catalog_line_writer.h"
#include "platform/text_sink.h"
#include "platform/winstr.h"

namespace {

const size_t kFormatLineLimit = 259;
const size_t kFontLineLimit = 255;

// The value line limit of a format key; the texts are read with their widths.
size_t FormatValueLimit(int key) {
    switch (key) {
        case 0:
        case 1:
        case 2:
            return PrintFormat::kTextChars;  // Titel, Titel2, Fusszeile
        case 5:
            return PrintFormat::kFilterChars;  // Dateien
        default:
            return kFormatLineLimit;
    }
}

BlockRead ReadFontBlock(FontSpec& font, CatalogLineReader& reader) {
    const char* value = nullptr;
    if (!reader.ReadLine(kFontLineLimit) || !reader.ReadLine(kFontLineLimit) ||
        !(value = reader.ReadLine(kFontLineLimit))) {
        return BlockRead::Truncated;
    }
    if (ParseDecimal(value) != 1) return BlockRead::NoFontData;
    for (int key = 0; key < FontKeys::kCount; ++key) {
        if (!reader.ReadLine(kFontLineLimit) || !(value = reader.ReadLine(kFontLineLimit))) {
            return BlockRead::Truncated;
        }
        FontKeys::SetValue(font, key, value);
    }
    return BlockRead::Ok;
}

bool WriteFontBlock(const FontSpec& font, TextSink& out, const std::string& section,
                    const SystemColors& colors) {
    bool ok =
        WriteCatalogLine(out, section.c_str()) && out.WriteLine(FontKeys::kValidKey) && out.WriteLine("1");
    for (int key = 0; key < FontKeys::kCount && ok; ++key) {
        ok = out.WriteLine(FontKeys::Name(key)) &&
             WriteCatalogLine(out, FontKeys::ValueText(font, key, colors).c_str());
    }
    return ok;
}

}  // namespace

BlockRead ReadFormatBlock(STPrintDefault& format, CatalogLineReader& reader) {
    if (!reader.ReadLine(kFormatLineLimit)) return BlockRead::Truncated;
    for (int key = 0; key < STPrintDefault::kKeyCount; ++key) {
        const char* value = nullptr;
        if (!reader.ReadLine(kFormatLineLimit) || !(value = reader.ReadLine(FormatValueLimit(key)))) {
            return BlockRead::Truncated;
        }
        format.SetValue(key, value);
    }
    return BlockRead::Ok;
}

bool WriteFormatBlock(const STPrintDefault& format, TextSink& out, const std::string& section) {
    bool ok = WriteCatalogLine(out, section.c_str());
    for (int key = 0; key < STPrintDefault::kKeyCount && ok; ++key) {
        ok = out.WriteLine(STPrintDefault::KeyName(key)) &&
             WriteCatalogLine(out, format.ValueText(key).c_str());
    }
    return ok;
}

BlockRead ReadFontsBlock(STFonts& fonts, CatalogLineReader& reader) {
    for (int e = 0; e < FontElementCount; ++e) {
        BlockRead result = ReadFontBlock(fonts.Fonts[e], reader);
        if (result != BlockRead::Ok) return result;
    }
    return BlockRead::Ok;
}

bool WriteFontsBlock(const STFonts& fonts, TextSink& out, const std::string& base,
                     const SystemColors& colors) {
    for (int e = 0; e < FontElementCount; ++e) {
        if (!WriteFontBlock(fonts.Fonts[e], out, base + FontSectionSuffix(e), colors)) return false;
    }
    return true;
}
