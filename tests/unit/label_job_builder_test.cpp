#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/datentraeger_data.h"
#include "platform/winstr.h"
#include "label/label_job_builder.h"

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

SDatentraegerData SampleDisc() {
    SDatentraegerData disc;
    CopyCut(disc.Name, "DISC");
    disc.Entries = std::make_shared<EntryList>();
    disc.Entries->AddFields("0", "1", "dir");
    disc.Entries->AddFields("1", "0", "inner.txt", "1", "20240101", "120000", "");
    disc.Entries->AddFields("0", "0", "top.exe", "1", "20240101", "120000", "");
    return disc;
}

}  // namespace

TEST(LabelJobBuilder, FontsScaledFromScreenToPrinter) {
    FontSet fonts = Fonts();
    SheetSettings sheet;
    LabelPrintJob job =
        BuildLabelPrintJob(Format("8", "2"), fonts, LabelKind::Booklet, sheet, nullptr, 96, 600, false);
    // 8 points at 96 dpi: -11 on the screen, -69 on a 600 dpi printer; the screen value stays in the working
    // set.
    EXPECT_EQ(fonts.Fonts[Structure].LogFont.lfHeight, -11);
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

    // A font size without digits gives height 0.
    BuildLabelPrintJob(Format("x", "2"), fonts, LabelKind::Booklet, sheet, nullptr, 96, 600, false);
    EXPECT_EQ(fonts.Fonts[Structure].LogFont.lfHeight, 0);
}

TEST(LabelJobBuilder, ColumnsFromTheFirstCharacterOnly) {
    struct Case {
        const char* text;
        int32_t columns;
    } cases[] = {{"3", 3}, {"12", 1}, {"6", 6}, {"x", 0}, {"", 0}, {" 2", 0}};
    SheetSettings sheet;
    for (const Case& c : cases) {
        FontSet fonts = Fonts();
        EXPECT_EQ(
            BuildLabelPrintJob(Format("8", c.text), fonts, LabelKind::Inlay, sheet, nullptr, 96, 96, false)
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
    auto listing = std::make_shared<EntryList>();
    struct Case {
        LabelKind kind;
        bool offset2;
        int32_t twoPages;
        float x, y;
        int32_t twoPanels;
    } cases[] = {{LabelKind::Booklet, true, 1, 17.5f, 37.0f, 1},
                 {LabelKind::Booklet, false, 0, 17.5f, 37.0f, 0},
                 {LabelKind::Inlay, false, 1, 24.0f, 9.0f, 0},
                 {LabelKind::Inlay, true, 1, 24.0f, -3.5f, 0}};
    for (const Case& c : cases) {
        sheet.BookletTwoPages = c.twoPages;
        FontSet fonts = Fonts();
        LabelPrintJob job =
            BuildLabelPrintJob(Format("8", "1"), fonts, c.kind, sheet, listing, 96, 600, c.offset2);
        EXPECT_EQ(job.Kind, c.kind);
        EXPECT_FLOAT_EQ(job.OffsetX, c.x);
        EXPECT_FLOAT_EQ(job.OffsetY, c.y);
        EXPECT_EQ(job.TwoPanels, c.twoPanels);
        EXPECT_EQ(job.Frame, 1);
        EXPECT_EQ(job.Lines, 1);
        EXPECT_EQ(job.Listing, listing);
        EXPECT_FLOAT_EQ(job.BookletW, 118.5f);
        EXPECT_FLOAT_EQ(job.BookletH, 120.0f);
        EXPECT_FLOAT_EQ(job.InlayW, 15.0f);
        EXPECT_FLOAT_EQ(job.InlayH, 117.5f);
        EXPECT_FLOAT_EQ(job.EdgeW, 7.0f);
    }
    PrintFormat noLines = Format("8", "1");
    noLines.Linien = 2;  // only 1 ticks the box
    FontSet fonts = Fonts();
    EXPECT_EQ(BuildLabelPrintJob(noLines, fonts, LabelKind::Inlay, sheet, nullptr, 96, 600, false).Lines, 0);
}

TEST(LabelJobBuilder, FreshDialogShowsWhatItsBoxesPick) {
    struct Case {
        const char *fontSize, *columns, *filter, *levels;
        const char *shownFontSize, *shownColumns, *shownFilter, *shownLevels;
    } cases[] = {
        {"8", "2", "*.*", "3", "8", "2", "*.*", "3"},
        {"14", "7", "*.txt", "1", "14", "", "*.txt;*.doc", "1"},  // typed size kept; 7 not in the list
        {"1", "12", "*.cpp", "11", "10", "", "", ""},             // "1" begins "10" first
        {"", "", "<", "", "", "", "<directories only>", ""},
        {"9", "1", "*", "10", "9", "1", "*.exe", "10"},  // second entry looked at first
    };
    for (const Case& c : cases) {
        PrintFormat stored = Format(c.fontSize, c.columns);
        CopyCut(stored.Dateien, c.filter);
        CopyCut(stored.Tiefe, c.levels);
        PrintFormat shown = FreshDialogFormat(stored);
        EXPECT_STREQ(shown.Schriftgrad, c.shownFontSize) << c.fontSize;
        EXPECT_STREQ(shown.Spalten, c.shownColumns) << c.columns;
        EXPECT_STREQ(shown.Dateien, c.shownFilter) << c.filter;
        EXPECT_STREQ(shown.Tiefe, c.shownLevels) << c.levels;
        EXPECT_STREQ(shown.Titel, "Title");
    }
}

TEST(LabelJobBuilder, ListingOfAFreshDialog) {
    SDatentraegerData disc = SampleDisc();
    auto lines = [](const EntryList& l) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < l.Count(); ++i) out.push_back(l.Get(i));
        return out;
    };
    // The default empty filter: no tree, no lines.
    EXPECT_EQ(BuildFreshDialogListing(disc, LabelKind::Booklet)->Count(), 0);

    CopyCut(disc.InlayFormat.Dateien, "*.*");
    CopyCut(disc.InlayFormat.Tiefe, "1");
    EXPECT_EQ(lines(*BuildFreshDialogListing(disc, LabelKind::Inlay)), (std::vector<std::string>{"0\x01"
                                                                                                 "1\x01"
                                                                                                 "DISC\x01-",
                                                                                                 "1\x01"
                                                                                                 "0\x01"
                                                                                                 "dir\x01+",
                                                                                                 "1\x01"
                                                                                                 "2\x01"
                                                                                                 "top.exe\x01"
                                                                                                 "0"}));
    EXPECT_EQ(lines(*BuildFreshDialogListing(disc, LabelKind::Inlay, "<directories only>", "2")),
              (std::vector<std::string>{"0\x01"
                                        "1\x01"
                                        "DISC\x01-",
                                        "1\x01"
                                        "0\x01"
                                        "dir\x01"
                                        "0"}));
    EXPECT_EQ(BuildFreshDialogListing(disc, LabelKind::Inlay, nullptr, "0")->Count(),
              3);  // levels below 1 act as 1

    // The disc overload takes the disc's fonts and the format as the boxes show it.
    CopyCut(disc.InlayFormat.Spalten, "7");
    CopyCut(disc.InlayFormat.Schriftgrad, "8");
    disc.InlayFonts.Fonts[Title].LogFont.lfHeight = -16;
    SheetSettings sheet;
    LabelPrintJob job = BuildLabelPrintJob(disc, LabelKind::Inlay, sheet, nullptr, 96, 600, false);
    EXPECT_EQ(job.Columns, 0);
    EXPECT_EQ(job.Fonts[Structure].lfHeight, -69);
    EXPECT_EQ(job.Fonts[Title].lfHeight, -100);
    EXPECT_EQ(disc.InlayFonts.Fonts[Structure].LogFont.lfHeight, 0);  // the disc's own set is untouched
}
