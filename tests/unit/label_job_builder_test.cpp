#include "label/label_job_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system_colors.h"
#include "platform/winstr.h"
#include "tests/unit/fixed_system_colors.h"

namespace {

PrintFormat Format(const char* fontSize, const char* columns) {
    PrintFormat f;
    CopyCut(f.Titel, "Title");
    CopyCut(f.Titel2, "Spine");
    CopyCut(f.Fusszeile, "Footer");
    CopyCut(f.Schriftgrad, fontSize);
    CopyCut(f.Spalten, columns);
    f.Linien = 1;
    return f;
}

FontSet Fonts() {
    FontSet fonts;
    fonts.Fonts[Title].LogFont.lfHeight = -16;
    fonts.Fonts[Title].LogFont.lfWidth = 7;
    fonts.Fonts[Title2].LogFont.lfHeight = 20;  // a cell height counts by its size
    fonts.Fonts[Footer].LogFont.lfHeight = 0;
    fonts.Fonts[Title].Color = 0x00332211;
    fonts.Fonts[Footer].Color = 0x80000005;  // system colour: window background
    return fonts;
}

}  // namespace

TEST(LabelJobBuilder, FontsScaledFromScreenToPrinter) {
    FontSet fonts = Fonts();
    fonts.Fonts[Structure].LogFont.lfHeight = -11;
    SheetSettings sheet;
    LabelPrintJob job = BuildLabelPrintJob(Format("8", "2"), fonts, LabelKind::Booklet, sheet,
                                           SystemColors::Classic(), {}, 96, 600, false);
    // A screen height of -11 (8 points at 96 dpi) is -69 on a 600 dpi printer.
    EXPECT_EQ(job.Fonts[Structure].lfHeight, -69);
    EXPECT_EQ(job.Fonts[Title].lfHeight, -100);
    EXPECT_EQ(job.Fonts[Title].lfWidth, 0);
    EXPECT_EQ(job.Fonts[Title2].lfHeight, -125);
    EXPECT_EQ(job.Fonts[Footer].lfHeight, 0);
    EXPECT_EQ(fonts.Fonts[Title].LogFont.lfWidth, 7);  // only the job's copy changes
    EXPECT_EQ(job.Colors[Title], 0x00332211u);
    EXPECT_EQ(job.Colors[Footer], 0x00ffffffu);
    EXPECT_STREQ(job.Titel, "Title");
    EXPECT_STREQ(job.Titel2, "Spine");
    EXPECT_STREQ(job.Fusszeile, "Footer");
}

TEST(LabelJobBuilder, SystemColorsAsTheDesktopHasThem) {
    const FixedSystemColors desktop(5, 0x123456u, 0xABCDEFu);
    const LabelPrintJob job = BuildLabelPrintJob(Format("8", "2"), Fonts(), LabelKind::Booklet,
                                                 SheetSettings(), desktop, {}, 96, 96, false);
    EXPECT_EQ(job.Colors[Footer], 0x123456u);
    EXPECT_EQ(job.Colors[Title], 0x00332211u);
}

// A first character that is not 1 to 9 prints one column.
TEST(LabelJobBuilder, ColumnsFromTheFirstCharacterOnly) {
    struct Case {
        const char* text;
        int32_t columns;
    } cases[] = {{"3", 3}, {"12", 1}, {"6", 6}, {"9", 9}, {"0", 1}, {"x", 1}, {"", 1}, {" 2", 1}};
    SheetSettings sheet;
    for (const Case& c : cases) {
        FontSet fonts = Fonts();
        EXPECT_EQ(BuildLabelPrintJob(Format("8", c.text), fonts, LabelKind::Inlay, sheet,
                                     SystemColors::Classic(), {}, 96, 96, false)
                      .Columns,
                  c.columns)
            << c.text;
    }
}

TEST(LabelJobBuilder, OffsetsSizesAndFlagsFromTheSheetSettings) {
    SheetSettings sheet;
    CopyCut(sheet.BookletX, "17.5");
    CopyCut(sheet.Inlay2Y, "-3.5");
    CopyCut(sheet.Inlay_W, "15x");
    sheet.PrintFrame = 1;
    const std::vector<ListingLine> listing = {{0, ListingLineKind::Disc, "D", ListingMarker::NoChildren}};
    struct Case {
        LabelKind kind;
        bool offset2;
        int32_t twoPages;
        double x, y;
        int32_t twoPanels;
    } cases[] = {{LabelKind::Booklet, true, 1, 17.5, 37.0, 1},
                 {LabelKind::Booklet, false, 0, 17.5, 37.0, 0},
                 {LabelKind::Inlay, false, 1, 24.0, 9.0, 0},
                 {LabelKind::Inlay, true, 1, 24.0, -3.5, 0}};
    for (const Case& c : cases) {
        sheet.BookletTwoPages = c.twoPages;
        FontSet fonts = Fonts();
        LabelPrintJob job = BuildLabelPrintJob(Format("8", "1"), fonts, c.kind, sheet,
                                               SystemColors::Classic(), listing, 96, 600, c.offset2);
        EXPECT_EQ(job.Geometry.Kind, c.kind);
        EXPECT_DOUBLE_EQ(job.Geometry.OffsetX, c.x);
        EXPECT_DOUBLE_EQ(job.Geometry.OffsetY, c.y);
        EXPECT_EQ(job.Geometry.TwoPanels, c.twoPanels);
        EXPECT_EQ(job.Frame, 1);
        EXPECT_EQ(job.Lines, 1);
        EXPECT_EQ(job.Listing, listing);
        EXPECT_DOUBLE_EQ(job.Geometry.BookletW, 118.5);
        EXPECT_DOUBLE_EQ(job.Geometry.BookletH, 120.0);
        EXPECT_DOUBLE_EQ(job.Geometry.InlayW, 15.0);
        EXPECT_DOUBLE_EQ(job.Geometry.InlayH, 117.5);
        EXPECT_DOUBLE_EQ(job.Geometry.EdgeW, 7.0);
    }
    PrintFormat noLines = Format("8", "1");
    noLines.Linien = 2;  // only 1 ticks the box
    FontSet fonts = Fonts();
    EXPECT_EQ(BuildLabelPrintJob(noLines, fonts, LabelKind::Inlay, sheet, SystemColors::Classic(), {}, 96,
                                 600, false)
                  .Lines,
              0);
}
