#include "label/label_job_builder.h"

#include <cstdlib>

#include "platform/system_colors.h"
#include "platform/winstr.h"

LabelPrintJob BuildLabelPrintJob(const PrintFormat& format, const FontSet& fonts, LabelKind kind,
                                 const SheetSettings& sheet, const SystemColors& colors,
                                 std::vector<ListingLine> listing, int32_t screenDpi, int32_t printerDpi,
                                 bool offset2) {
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
        job.Colors[i] = colors.Resolve(fonts.Fonts[i].Color);
    }
    // Only the first character of the Columns text counts: "12" gives 1, and
    // a text that does not begin with 1 to 9 prints one column.
    char first = format.Spalten[0];
    job.Columns = first >= '1' && first <= '9' ? first - '0' : 1;
    job.Lines = format.Linien == 1 ? 1 : 0;
    job.Frame = sheet.PrintFrame == 1 ? 1 : 0;
    job.Listing = std::move(listing);
    const SheetPosition position = kind == LabelKind::Booklet ? SheetPosition::Booklet
                                   : offset2                  ? SheetPosition::Inlay2
                                                              : SheetPosition::Inlay1;
    job.Geometry = SheetGeometryOf(sheet, position);
    return job;
}
