#include "label/label_job_builder.h"

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "catalog/datentraeger_data.h"
#include "platform/winstr.h"
#include "resources/string_table.h"
#include "label/combo_selection.h"
#include "label/font_height.h"
#include "label/label_tree.h"
#include "platform/system_colors.h"

namespace {

float Millimetres(const char* text) {
    return static_cast<float>(ParseDecimalFloat(text));
}

std::vector<std::string> NumberEntries(int from, int to) {
    std::vector<std::string> entries;
    for (int i = from; i <= to; ++i) entries.push_back(std::to_string(i));
    return entries;
}

// The text an editable combo box shows for a stored value: the first entry that
// begins with it, else (when keepTyped) the value itself, else nothing.
std::string PickBeginning(const std::vector<std::string>& entries, const char* stored, bool keepTyped) {
    int i = FindEntryBeginning(entries, stored);
    if (i >= 0) return entries[i];
    return keepTyped ? stored : "";
}

}  // namespace

LabelPrintJob BuildLabelPrintJob(const PrintFormat& format, FontSet& fonts, LabelKind kind,
                                 const SheetSettings& sheet, std::shared_ptr<const EntryList> listing,
                                 int32_t screenDpi, int32_t printerDpi, bool offset2) {
    fonts.Fonts[Structure].LogFont.lfHeight =
        PointsToHeight(SaturateToInt32(ParseDecimal(format.Schriftgrad)), screenDpi);

    LabelPrintJob job;
    CopyCut(job.Titel, format.Titel);
    CopyCut(job.Titel2, format.Titel2);
    CopyCut(job.Fusszeile, format.Fusszeile);
    for (int i = 0; i < FontElementCount; ++i) {
        LogFont font = fonts.Fonts[i].LogFont;
        int32_t height = SaturateToInt32(std::llabs(static_cast<int64_t>(font.lfHeight)));
        font.lfWidth = 0;
        font.lfHeight = -MulDiv(height, printerDpi, screenDpi);
        job.Fonts[i] = font;
        job.Colors[i] = ResolveColor(fonts.Fonts[i].Color);
    }
    // Only the first character of the Columns text counts: "12" gives 1.
    char first = format.Spalten[0];
    job.Columns = first >= '0' && first <= '9' ? first - '0' : 0;
    job.Kind = kind;
    job.TwoPanels = kind == LabelKind::Booklet && sheet.BookletTwoPages == 1 ? 1 : 0;
    job.Lines = format.Linien == 1 ? 1 : 0;
    job.Frame = sheet.PrintFrame == 1 ? 1 : 0;
    job.Listing = std::move(listing);
    if (kind == LabelKind::Booklet) {
        job.OffsetX = Millimetres(sheet.BookletX);
        job.OffsetY = Millimetres(sheet.BookletY);
    } else {
        job.OffsetX = Millimetres(offset2 ? sheet.Inlay2X : sheet.InlayX);
        job.OffsetY = Millimetres(offset2 ? sheet.Inlay2Y : sheet.InlayY);
    }
    job.BookletW = Millimetres(sheet.Booklet_W);
    job.BookletH = Millimetres(sheet.Booklet_H);
    job.InlayW = Millimetres(sheet.Inlay_W);
    job.InlayH = Millimetres(sheet.Inlay_H);
    job.EdgeW = Millimetres(sheet.InlayEdge_W);
    return job;
}

LabelPrintJob BuildLabelPrintJob(const SDatentraegerData& disc, LabelKind kind, const SheetSettings& sheet,
                                 std::shared_ptr<const EntryList> listing, int32_t screenDpi,
                                 int32_t printerDpi, bool offset2) {
    const PrintFormat& stored = kind == LabelKind::Booklet ? disc.BookletFormat : disc.InlayFormat;
    FontSet fonts = kind == LabelKind::Booklet ? disc.BookletFonts : disc.InlayFonts;
    return BuildLabelPrintJob(FreshDialogFormat(stored), fonts, kind, sheet, std::move(listing), screenDpi,
                              printerDpi, offset2);
}

PrintFormat FreshDialogFormat(const PrintFormat& stored) {
    static const std::vector<std::string> kFontSizes = NumberEntries(4, 12);
    static const std::vector<std::string> kColumns = NumberEntries(1, 6);
    static const std::vector<std::string> kLevels = NumberEntries(1, 10);
    // The filter box sorts its list.
    static const std::vector<std::string> kFilters = {"*.*", "*.exe", "*.txt;*.doc",
                                                      ResourceString(StringId::DirectoriesOnly)};
    PrintFormat shown = stored;
    CopyCut(shown.Schriftgrad, PickBeginning(kFontSizes, stored.Schriftgrad, true).c_str());
    CopyCut(shown.Spalten, PickBeginning(kColumns, stored.Spalten, false).c_str());
    CopyCut(shown.Dateien, PickBeginning(kFilters, stored.Dateien, false).c_str());
    int level = FindEntryEqual(kLevels, stored.Tiefe);
    CopyCut(shown.Tiefe, level >= 0 ? kLevels[level].c_str() : "");
    return shown;
}

std::shared_ptr<EntryList> BuildFreshDialogListing(const SDatentraegerData& disc, LabelKind kind,
                                                   const char* filterOverride, const char* levelsOverride) {
    PrintFormat shown = FreshDialogFormat(kind == LabelKind::Booklet ? disc.BookletFormat : disc.InlayFormat);
    LabelTree tree;
    tree.Refresh(disc, filterOverride ? filterOverride : shown.Dateien,
                 levelsOverride ? levelsOverride : shown.Tiefe);
    auto listing = std::make_shared<EntryList>();
    tree.ExportTree(*listing);
    return listing;
}
