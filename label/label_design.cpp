#include "label/label_design.h"

#include <algorithm>

#include "label/combo_selection.h"
#include "label/font_height.h"
#include "label/label_job_builder.h"
#include "platform/encoding.h"
#include "platform/utf8_text.h"
#include "platform/winstr.h"
#include "resources/string_table.h"

namespace {

std::vector<std::string> NumberEntries(int from, int to) {
    std::vector<std::string> entries;
    for (int i = from; i <= to; ++i) entries.push_back(std::to_string(i));
    return entries;
}

template <class Format>
auto Field(Format& values, LabelControl control) -> decltype(&values.Titel[0]) {
    switch (control) {
        case LabelControl::Title:
            return values.Titel;
        case LabelControl::Title2:
            return values.Titel2;
        case LabelControl::Footer:
            return values.Fusszeile;
        case LabelControl::FontSize:
            return values.Schriftgrad;
        case LabelControl::Columns:
            return values.Spalten;
        case LabelControl::Filter:
            return values.Dateien;
        case LabelControl::Levels:
            return values.Tiefe;
    }
    return values.Titel;
}

}  // namespace

const std::vector<std::string>& LabelDesign::FontSizeEntries() {
    static const std::vector<std::string> entries = NumberEntries(4, 12);
    return entries;
}

const std::vector<std::string>& LabelDesign::ColumnsEntries() {
    static const std::vector<std::string> entries = NumberEntries(1, 6);
    return entries;
}

const std::vector<std::string>& LabelDesign::FilterEntries() {
    static const std::vector<std::string> entries = [] {
        std::vector<std::string> filters = {ResourceString(StringId::DirectoriesOnly), "*.*", "*.exe",
                                            "*.txt;*.doc"};
        std::stable_sort(filters.begin(), filters.end(), [](const std::string& a, const std::string& b) {
            return CompareNoCaseAscii(a.c_str(), b.c_str()) < 0;
        });
        return filters;
    }();
    return entries;
}

const std::vector<std::string>& LabelDesign::LevelsEntries() {
    static const std::vector<std::string> entries = NumberEntries(1, 10);
    return entries;
}

const std::vector<std::string>& LabelDesign::Entries(LabelControl box) {
    static const std::vector<std::string> none;
    switch (box) {
        case LabelControl::FontSize:
            return FontSizeEntries();
        case LabelControl::Columns:
            return ColumnsEntries();
        case LabelControl::Filter:
            return FilterEntries();
        case LabelControl::Levels:
            return LevelsEntries();
        default:
            return none;
    }
}

size_t LabelDesign::Limit(LabelControl control) {
    switch (control) {
        case LabelControl::FontSize:
            return sizeof PrintFormat::Schriftgrad - 1;
        case LabelControl::Columns:
            return sizeof PrintFormat::Spalten - 1;
        case LabelControl::Filter:
            return PrintFormat::kFilterChars;
        case LabelControl::Levels:
            return sizeof PrintFormat::Tiefe - 1;
        default:
            return PrintFormat::kTextChars;
    }
}

LabelDesign::LabelDesign(LabelKind kind, const PrintFormat& stored, const FontSet& fonts)
    : kind_(kind), values_(stored), fonts_(fonts) {
    // The editable boxes show the stored text itself, selecting the entry equal
    // to it, so that opening and confirming changes nothing: taking the first
    // entry that merely begins with it would turn a typed "*.txt" into
    // "*.txt;*.doc" and a font size "1" into "10". The levels list can only
    // select an entry equal to it. "Lines" shows what is stored.
    if (FindEntryEqual(LevelsEntries(), values_.Tiefe) < 0) values_.Tiefe[0] = 0;
    values_.Linien = stored.Linien == 1 ? 1 : 0;
}

const char* LabelDesign::Text(LabelControl control) const {
    return Field(values_, control);
}

int LabelDesign::Selection(LabelControl box) const {
    const std::vector<std::string>& entries = Entries(box);
    auto it = std::find(entries.begin(), entries.end(), std::string(Text(box)));
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

void LabelDesign::SetText(LabelControl control, const std::string& text) {
    std::string stored = text;
    Utf8CutToChars(stored, Limit(control));
    ReplaceRecordBreakers(stored);
    Utf8CopyCut(Field(values_, control), Limit(control) * 4 + 1, stored.c_str());
    modified_ = true;
}

void LabelDesign::SetLines(bool on) {
    values_.Linien = on ? 1 : 0;
    modified_ = true;
}

void LabelDesign::StoreInto(PrintFormat& format) const {
    CopyCut(format.Titel, values_.Titel);
    CopyCut(format.Titel2, values_.Titel2);
    CopyCut(format.Fusszeile, values_.Fusszeile);
    CopyCut(format.Schriftgrad, values_.Schriftgrad);
    CopyCut(format.Spalten, values_.Spalten);
    CopyCut(format.Dateien, values_.Dateien);
    CopyCut(format.Tiefe, values_.Tiefe);
    format.Linien = values_.Linien;
}

void LabelDesign::SetFont(FontElement element, const FontSpec& font) {
    fonts_.Fonts[element] = font;
    modified_ = true;
}

FontSpec LabelDesign::StructureFontForChooser(int32_t screenDpi) {
    fonts_.Fonts[Structure].LogFont.lfHeight = PointsToHeight(FontPointsOf(values_.Schriftgrad), screenDpi);
    return fonts_.Fonts[Structure];
}

void LabelDesign::SetStructureFont(const FontSpec& font, int32_t screenDpi) {
    fonts_.Fonts[Structure] = font;
    CopyCut(values_.Schriftgrad, std::to_string(HeightToPoints(font.LogFont.lfHeight, screenDpi)).c_str());
    modified_ = true;
}

LabelDesign::Refreshed LabelDesign::RefreshTree(RecordView entries, const char* discName) {
    const Refreshed done = tree_.Refresh(entries, discName, values_.Dateien, values_.Tiefe);
    if (done.levelsCorrected) CopyCut(values_.Tiefe, "1");
    return done;
}

LabelPrintJob LabelDesign::BuildPrintJob(const SheetSettings& sheet, const SystemColors& colors,
                                         int32_t screenDpi, int32_t printerDpi, bool offset2) {
    fonts_.Fonts[Structure].LogFont.lfHeight = PointsToHeight(FontPointsOf(values_.Schriftgrad), screenDpi);
    return BuildLabelPrintJob(values_, fonts_, kind_, sheet, colors, tree_.ExportTree(), screenDpi,
                              printerDpi, kind_ == LabelKind::Inlay && offset2);
}

bool LabelDesign::WantsLandscape(LabelKind kind, const SheetSettings& sheet) {
    return kind == LabelKind::Booklet && sheet.BookletTwoPages == 1;
}
