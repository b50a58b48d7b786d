#include "label/label_design.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/datentraeger_data.h"
#include "catalog/disc_label_design.h"
#include "label/font_height.h"
#include "label/sheet_settings.h"
#include "platform/system_colors.h"
#include "platform/winstr.h"
#include "tests/unit/listing_text.h"

namespace {

PrintFormat Stored(const char* fontSize, const char* columns, const char* filter, const char* levels,
                   int32_t lines = 1) {
    PrintFormat f;
    CopyCut(f.Titel, "Title");
    CopyCut(f.Titel2, "Spine");
    CopyCut(f.Fusszeile, "Footer");
    CopyCut(f.Schriftgrad, fontSize);
    CopyCut(f.Spalten, columns);
    CopyCut(f.Dateien, filter);
    CopyCut(f.Tiefe, levels);
    f.Linien = lines;
    f.Loaded = 1;
    f.Kind = 2;
    return f;
}

SDatentraegerData SampleDisc() {
    SDatentraegerData disc;
    disc.SetName("DISC");
    disc.Entries = std::make_shared<EntryList>();
    disc.Entries->AddFields("0", "1", "C");
    disc.Entries->AddFields("1", "0", "c1.txt", "1", "20240101", "120000", "");
    disc.Entries->AddFields("0", "1", "A");
    disc.Entries->AddFields("1", "1", "sub");
    disc.Entries->AddFields("2", "0", "deep.txt", "1", "20240101", "120000", "");
    disc.Entries->AddFields("0", "0", "B.TXT", "1", "20240101", "120000", "");
    disc.Entries->AddFields("0", "0", "REPORT.V2.TXT", "1", "20240101", "120000", "");
    disc.Entries->AddFields("0", "0", "notes.doc", "1", "20240101", "120000", "");
    disc.Entries->AddFields("0", "0", "README", "1", "20240101", "120000", "");
    return disc;
}

LabelDesign Design(const SDatentraegerData& disc, LabelKind kind = LabelKind::Booklet) {
    return LabelDesign(kind, disc.Labels().Format(kind), disc.Labels().Fonts(kind));
}

}  // namespace

TEST(LabelDesign, OpeningShowsWhatTheBoxesCanShow) {
    struct Case {
        const char *fontSize, *columns, *filter, *levels;
        const char *shownFontSize, *shownColumns, *shownFilter, *shownLevels;
    } cases[] = {
        {"8", "2", "*.*", "3", "8", "2", "*.*", "3"},
        // A value no entry begins is shown as typed; the levels list can only select.
        {"14", "7", "*.mp3", "11", "14", "7", "*.mp3", ""},
        // A value an entry merely begins with stays as it is: "1" is not "10", "*" not "*.exe".
        {"1", "12", "*.txt", "1", "1", "12", "*.txt", "1"},
        {"", "", "<", "", "", "", "<", ""},
        {"9", "1", "*", "10", "9", "1", "*", "10"},
    };
    for (const Case& c : cases) {
        LabelDesign design(LabelKind::Booklet, Stored(c.fontSize, c.columns, c.filter, c.levels), FontSet());
        EXPECT_STREQ(design.Text(LabelControl::FontSize), c.shownFontSize) << c.fontSize;
        EXPECT_STREQ(design.Text(LabelControl::Columns), c.shownColumns) << c.columns;
        EXPECT_STREQ(design.Text(LabelControl::Filter), c.shownFilter) << c.filter;
        EXPECT_STREQ(design.Text(LabelControl::Levels), c.shownLevels) << c.levels;
        EXPECT_STREQ(design.Text(LabelControl::Title), "Title");
        EXPECT_FALSE(design.Modified());
    }
    // "Lines" opens as stored: only 1 ticks it.
    for (int32_t lines : {0, 1, 2})
        EXPECT_EQ(LabelDesign(LabelKind::Inlay, Stored("8", "3", "*.*", "3", lines), FontSet()).Lines(),
                  lines == 1);
}

TEST(LabelDesign, OpeningAndStoringChangesNothing) {
    for (int32_t lines : {0, 1}) {
        const PrintFormat stored = Stored("14", "7", "*.mp3", "2", lines);
        LabelDesign design(LabelKind::Inlay, stored, FontSet());
        PrintFormat again = stored;
        CopyCut(again.Titel, "changed");
        again.Loaded = 0;
        again.Kind = 1;
        design.StoreInto(again);
        EXPECT_STREQ(again.Titel, "Title");
        EXPECT_STREQ(again.Schriftgrad, "14");
        EXPECT_STREQ(again.Spalten, "7");
        EXPECT_STREQ(again.Dateien, "*.mp3");
        EXPECT_STREQ(again.Tiefe, "2");
        EXPECT_EQ(again.Linien, lines);
        EXPECT_EQ(again.Loaded, 0);  // Loaded and Kind are the target's
        EXPECT_EQ(again.Kind, 1);
    }
}

TEST(LabelDesign, ChangesAreCutToTheControlsAndMarkTheDesign) {
    LabelDesign design(LabelKind::Booklet, Stored("8", "3", "", "3"), FontSet());
    design.SetText(LabelControl::Columns, "123");
    EXPECT_TRUE(design.Modified());
    design.SetText(LabelControl::Filter, std::string(40, 'x'));
    design.SetText(LabelControl::FontSize, "1234");
    design.SetText(LabelControl::Levels, "100");
    design.SetText(LabelControl::Title,
                   "a\x01"
                   "b\r\nc");
    PrintFormat stored;
    design.StoreInto(stored);
    EXPECT_STREQ(stored.Spalten, "12");
    EXPECT_EQ(std::string(stored.Dateien), std::string(30, 'x'));
    EXPECT_STREQ(stored.Schriftgrad, "123");
    EXPECT_STREQ(stored.Tiefe, "10");
    EXPECT_STREQ(stored.Titel, "a?b??c");

    for (auto change :
         {+[](LabelDesign& d) { d.SetLines(false); }, +[](LabelDesign& d) { d.SetFont(Footer, FontSpec()); },
          +[](LabelDesign& d) { d.SetStructureFont(FontSpec(), 96); }}) {
        LabelDesign fresh(LabelKind::Booklet, Stored("8", "3", "", "3"), FontSet());
        change(fresh);
        EXPECT_TRUE(fresh.Modified());
        EXPECT_TRUE(fresh.AsksToSave("DISC"));
        EXPECT_FALSE(fresh.AsksToSave(""));
    }
    // Building the tree or a job is no change.
    SDatentraegerData disc = SampleDisc();
    LabelDesign untouched = Design(disc);
    untouched.RefreshTree(RecordsOf(disc.Entries.get()), disc.Name());
    untouched.BuildPrintJob(SheetSettings(), SystemColors::Classic(), 96, 600, false);
    untouched.StructureFontForChooser(96);
    EXPECT_FALSE(untouched.Modified());
}

TEST(LabelDesign, StructureFontFollowsTheFontSize) {
    FontSet fonts;
    fonts.Fonts[Structure].LogFont.lfHeight = -16;
    LabelDesign design(LabelKind::Booklet, Stored("14", "3", "", "3"), fonts);
    // The typed size sets the height before the chooser opens, cancelled or not.
    EXPECT_EQ(design.StructureFontForChooser(96).LogFont.lfHeight, PointsToHeight(14, 96));
    EXPECT_EQ(design.Fonts().Fonts[Structure].LogFont.lfHeight, PointsToHeight(14, 96));
    EXPECT_FALSE(design.Modified());
    FontSpec chosen;
    chosen.LogFont.lfHeight = -13;  // 10 points at 96 dpi
    design.SetStructureFont(chosen, 96);
    EXPECT_STREQ(design.Text(LabelControl::FontSize), "10");
    EXPECT_EQ(design.Selection(LabelControl::FontSize), 6);
}

TEST(LabelDesign, RefreshTreeKeepsHandChangesUntilTheLevelsChange) {
    SDatentraegerData disc = SampleDisc();
    CopyCut(disc.MutableBookletFormat().Dateien, "*.*");
    CopyCut(disc.MutableBookletFormat().Tiefe, "1");
    LabelDesign design = Design(disc);
    EXPECT_STREQ(design.Text(LabelControl::Levels), "1");  // "1" opens as "1", not "10"
    LabelDesign::Refreshed done = design.RefreshTree(RecordsOf(disc.Entries.get()), disc.Name());
    EXPECT_TRUE(done.rebuilt && done.levelsApplied && !done.levelsCorrected);
    SheetSettings sheet;
    // Levels 1: the root's entries, directories with content collapsed; B.TXT between A and C.
    EXPECT_EQ(ListingText(design.BuildPrintJob(sheet, SystemColors::Classic(), 96, 96, false).Listing),
              (std::vector<std::string>{"0 1 DISC -", "1 0 A +", "1 2 B.TXT 0", "1 0 C +", "1 2 notes.doc 0",
                                        "1 2 README 0", "1 2 REPORT.V2.TXT 0"}));

    design.SetText(LabelControl::Levels, "3");
    design.RefreshTree(RecordsOf(disc.Entries.get()), disc.Name());
    design.SetExpanded(FindNode(design.Tree(), "A"), false);                // closed by hand
    done = design.RefreshTree(RecordsOf(disc.Entries.get()), disc.Name());  // nothing changed: kept
    EXPECT_FALSE(done.rebuilt || done.levelsApplied);
    EXPECT_EQ(ListingText(design.BuildPrintJob(sheet, SystemColors::Classic(), 96, 96, false).Listing)[1],
              "1 0 A +");

    design.SetText(LabelControl::Levels, "2");  // new levels: hand changes go
    design.RefreshTree(RecordsOf(disc.Entries.get()), disc.Name());
    EXPECT_EQ(ListingText(design.BuildPrintJob(sheet, SystemColors::Classic(), 96, 96, false).Listing)[1],
              "1 0 A -");
}

TEST(LabelDesign, FilterTexts) {
    SDatentraegerData disc = SampleDisc();
    disc.Entries->AddFields("0", "0", "REPORT.TXT", "1", "20240101", "120000", "");
    CopyCut(disc.MutableBookletFormat().Tiefe, "1");
    struct Case {
        const char* filter;
        std::vector<std::string> lines;
    } cases[] = {
        // The settings file's default: no tree at all, not even the disc item.
        {"", {}},
        {"<directories only>", {"0 1 DISC -", "1 0 A +", "1 0 C 0"}},
        {"*.txt;*.doc",
         {"0 1 DISC -", "1 0 A +", "1 2 B.TXT 0", "1 0 C +", "1 2 notes.doc 0", "1 2 REPORT.TXT 0"}},
        {"*.*",
         {"0 1 DISC -", "1 0 A +", "1 2 B.TXT 0", "1 0 C +", "1 2 notes.doc 0", "1 2 README 0",
          "1 2 REPORT.TXT 0", "1 2 REPORT.V2.TXT 0"}},
    };
    for (const Case& c : cases) {
        CopyCut(disc.MutableBookletFormat().Dateien, c.filter);
        LabelDesign design = Design(disc);
        design.RefreshTree(RecordsOf(disc.Entries.get()), disc.Name());
        EXPECT_EQ(ListingText(
                      design.BuildPrintJob(SheetSettings(), SystemColors::Classic(), 96, 96, false).Listing),
                  c.lines)
            << c.filter;
    }
    // The empty default filter leaves the tree empty until a filter is applied.
    CopyCut(disc.MutableBookletFormat().Dateien, "");
    LabelDesign design = Design(disc);
    design.RefreshTree(RecordsOf(disc.Entries.get()), disc.Name());
    EXPECT_TRUE(design.Tree().Empty());
    design.SetText(LabelControl::Filter, "*.exe");
    design.RefreshTree(RecordsOf(disc.Entries.get()), disc.Name());
    EXPECT_EQ(design.Tree().NodeCount(), 4);  // the disc and its three directories
}

TEST(LabelDesign, LevelsBelowOneShowOne) {
    SDatentraegerData disc = SampleDisc();
    CopyCut(disc.MutableBookletFormat().Dateien, "*.*");
    CopyCut(disc.MutableBookletFormat().Tiefe, "0");  // no entry: the box opens empty
    LabelDesign design = Design(disc);
    EXPECT_STREQ(design.Text(LabelControl::Levels), "");
    EXPECT_TRUE(design.RefreshTree(RecordsOf(disc.Entries.get()), disc.Name()).levelsCorrected);
    EXPECT_STREQ(design.Text(LabelControl::Levels), "1");
    EXPECT_EQ(design.Selection(LabelControl::Levels), 0);
    EXPECT_FALSE(design.Modified());
}

TEST(LabelDesign, DiscWithoutEntriesShowsOnlyTheDiscItem) {
    SDatentraegerData disc;
    disc.SetName("EMPTY");
    CopyCut(disc.MutableInlayFormat().Dateien, "*.*");
    CopyCut(disc.MutableInlayFormat().Tiefe, "3");
    LabelDesign design = Design(disc, LabelKind::Inlay);
    design.RefreshTree(RecordView{}, disc.Name());
    EXPECT_EQ(design.Tree().NodeCount(), 1);
    EXPECT_EQ(
        ListingText(design.BuildPrintJob(SheetSettings(), SystemColors::Classic(), 96, 96, false).Listing),
        (std::vector<std::string>{"0 1 EMPTY 0"}));
}

TEST(LabelDesign, PrintJobFromTheControlsAndTheWorkingFonts) {
    SDatentraegerData disc = SampleDisc();
    CopyCut(disc.MutableInlayFormat().Schriftgrad, "8");
    CopyCut(disc.MutableInlayFormat().Spalten, "12");
    disc.MutableInlayFonts().Fonts[Title].LogFont.lfHeight = -16;
    disc.MutableInlayFonts().Fonts[Structure].LogFont.lfHeight = -16;
    LabelDesign design = Design(disc, LabelKind::Inlay);
    SheetSettings sheet;
    LabelPrintJob job = design.BuildPrintJob(sheet, SystemColors::Classic(), 96, 600, false);
    EXPECT_EQ(job.Columns, 1);                      // only the first character of "12" counts
    EXPECT_EQ(job.Fonts[Structure].lfHeight, -69);  // 8 points: -11 on the screen, -69 at 600 dpi
    EXPECT_EQ(job.Fonts[Title].lfHeight, -100);
    // The listing height stays in the design's fonts; the disc's own set is untouched.
    EXPECT_EQ(design.Fonts().Fonts[Structure].LogFont.lfHeight, -11);
    EXPECT_EQ(disc.InlayFonts().Fonts[Structure].LogFont.lfHeight, -16);

    // Offset2 moves only an inlay.
    EXPECT_DOUBLE_EQ(job.Geometry.OffsetY, 9.0);
    EXPECT_DOUBLE_EQ(design.BuildPrintJob(sheet, SystemColors::Classic(), 96, 600, true).Geometry.OffsetY,
                     147.0);
    LabelDesign booklet = Design(disc, LabelKind::Booklet);
    EXPECT_DOUBLE_EQ(booklet.BuildPrintJob(sheet, SystemColors::Classic(), 96, 600, true).Geometry.OffsetY,
                     37.0);

    EXPECT_TRUE(LabelDesign::WantsLandscape(LabelKind::Booklet, sheet));
    EXPECT_FALSE(LabelDesign::WantsLandscape(LabelKind::Inlay, sheet));
    sheet.BookletTwoPages = 0;
    EXPECT_FALSE(LabelDesign::WantsLandscape(LabelKind::Booklet, sheet));
}

TEST(LabelDesign, StoringIntoTheDisc) {
    SDatentraegerData disc = SampleDisc();
    disc.MutableInlayFormat().Loaded = 1;
    disc.MutableInlayFonts().Loaded = 1;
    const PrintFormat bookletBefore = disc.BookletFormat();
    LabelDesign design = Design(disc, LabelKind::Inlay);
    design.SetText(LabelControl::Title2, "Spine text");
    design.SetText(LabelControl::Filter, "*.mp3");
    design.SetLines(true);
    FontSpec footer;
    std::snprintf(footer.LogFont.lfFaceName, sizeof footer.LogFont.lfFaceName, "%s", "Serif");
    design.SetFont(Footer, footer);
    StoreLabelDesign(disc, design);
    EXPECT_EQ(disc.Modified, 1);
    EXPECT_STREQ(disc.InlayFormat().Titel2, "Spine text");
    EXPECT_STREQ(disc.InlayFormat().Dateien, "*.mp3");
    EXPECT_EQ(disc.InlayFormat().Linien, 1);
    EXPECT_EQ(disc.InlayFormat().Kind, 1);
    EXPECT_EQ(disc.InlayFormat().Loaded, 1);
    EXPECT_STREQ(disc.InlayFonts().Fonts[Footer].LogFont.lfFaceName, "Serif");
    EXPECT_EQ(disc.InlayFonts().Kind, 1);
    EXPECT_STREQ(disc.BookletFormat().Titel2, bookletBefore.Titel2);
}
