#include "label/st_print_default.h"

#include <cassert>

#include "label/label_kind.h"
#include "platform/utf8_text.h"
#include "platform/winstr.h"

namespace {

struct FormatKey {
    const char* name;
    size_t buffer;
    const char* defaultValue;
};

const FormatKey kKeys[STPrintDefault::kKeyCount] = {
    {"Titel", sizeof PrintFormat::Titel, ""},
    {"Titel2", sizeof PrintFormat::Titel2, ""},
    {"Fusszeile", sizeof PrintFormat::Fusszeile, ""},
    {"Schriftgrad", 4, "8"},
    {"Spalten", 3, "3"},
    {"Dateien", sizeof PrintFormat::Dateien, ""},
    {"Tiefe", 3, "3"},
    {"Linien", 11, "0"},
};

char* Field(PrintFormat& f, int key) {
    char* fields[] = {f.Titel, f.Titel2, f.Fusszeile, f.Schriftgrad, f.Spalten, f.Dateien, f.Tiefe};
    return fields[key];
}

const size_t kFieldSize[] = {sizeof PrintFormat::Titel,     sizeof PrintFormat::Titel2,
                             sizeof PrintFormat::Fusszeile, sizeof PrintFormat::Schriftgrad,
                             sizeof PrintFormat::Spalten,   sizeof PrintFormat::Dateien,
                             sizeof PrintFormat::Tiefe};
// Characters kept of each text.
const size_t kFieldChars[] = {PrintFormat::kTextChars,         PrintFormat::kTextChars,
                              PrintFormat::kTextChars,         sizeof PrintFormat::Schriftgrad - 1,
                              sizeof PrintFormat::Spalten - 1, PrintFormat::kFilterChars,
                              sizeof PrintFormat::Tiefe - 1};

}  // namespace

const char* STPrintDefault::KeyName(int key) {
    return kKeys[key].name;
}

const char* STPrintDefault::KeyDefault(int key) {
    return kKeys[key].defaultValue;
}

size_t STPrintDefault::KeyBuffer(int key) {
    return kKeys[key].buffer;
}

std::string STPrintDefault::ValueText(int key) const {
    if (key == kLinienKey) return Linien == 1 ? "1" : "0";
    return Field(const_cast<STPrintDefault&>(*this), key);
}

void STPrintDefault::SetValue(int key, const char* text) {
    if (key == kLinienKey)
        Linien = ParseDecimal(text) == 1 ? 1 : 0;
    else
        Utf8CopyCut(Field(*this, key), kFieldSize[key], text, kFieldChars[key]);
}

void STPrintDefault::AppendSectionName(std::string& text) const {
    assert(Kind == KindCode(LabelKind::Inlay) || Kind == KindCode(LabelKind::Booklet));
    text += KindBaseName(KindOfCode(Kind));
    text += kFormatSectionInfix;
}
