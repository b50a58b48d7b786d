#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_line_reader.h"
#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "platform/string_sink.h"
#include "platform/system_colors.h"
#include "platform/winstr.h"
#include "tests/unit/fixed_system_colors.h"
#include "tests/unit/record_compare.h"
#include "tests/unit/whole_file.h"

namespace {

const char kEnd[] = "EndOfSection";
const char kSettingsMagic[] = "Tembroline1.2 Formatinformationen";

std::vector<std::string> SplitLines(const std::string& text, const char* end = "\r\n") {
    std::vector<std::string> lines;
    size_t start = 0, stop;
    while ((stop = text.find(end, start)) != std::string::npos) {
        lines.push_back(text.substr(start, stop - start));
        start = stop + std::strlen(end);
    }
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

std::string Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

class CatalogFile : public SettingsFileTest {
protected:
    std::string CatPath(const char* name = "test.cat") const { return Dir() + "/" + name; }

    SDatentraegerData Disc(const char* name, int seed) {
        SDatentraegerData d;
        d.SetName(name);
        d.SetDescription("Description " + std::to_string(seed));
        d.SetDate("19971103");
        d.SetUsed("52428800000");
        d.SetFree(std::to_string(seed));
        d.SetId("no_id");
        for (STPrintDefault* f : {&d.MutableBookletFormat(), &d.MutableInlayFormat()}) {
            CopyCut(f->Titel, (std::string(name) + " title " + std::to_string(f->Kind)).c_str());
            CopyCut(f->Titel2, "Second ä");
            CopyCut(f->Fusszeile, "");
            CopyCut(f->Schriftgrad, "9");
            CopyCut(f->Spalten, std::to_string(seed + f->Kind).c_str());
            CopyCut(f->Dateien, "*.jpg;*.png");
            CopyCut(f->Tiefe, "10");
            f->Linien = f->Kind == 1;
            f->Loaded = 1;
        }
        for (STFonts* set : {&d.MutableBookletFonts(), &d.MutableInlayFonts()}) {
            for (int e = 0; e < FontElementCount; ++e)
                set->Fonts[e] = DistinctFont(seed * 10 + set->Kind * 4 + e);
            set->Loaded = 1;
        }
        d.MutableBookletFonts().Fonts[Title2].Style.reset();
        d.MutableInlayFonts().Fonts[Footer].Style = std::string();
        d.Entries = std::make_shared<EntryList>();
        d.Entries->Add("0" SEP "1" SEP "Images");
        d.Entries->Add("1" SEP "0" SEP "Beach.jpg" SEP "113" SEP "19970812" SEP "143012" SEP "A");
        d.Entries->Add("0" SEP "0" SEP "Readme.txt" SEP "2" SEP "19971101" SEP "090000" SEP "RA");
        return d;
    }

    static void ExpectSameDisc(const SDatentraegerData& a, const SDatentraegerData& b) {
        SCOPED_TRACE(a.Name());
        EXPECT_STREQ(a.Name(), b.Name());
        EXPECT_STREQ(a.Description(), b.Description());
        EXPECT_STREQ(a.Date(), b.Date());
        EXPECT_STREQ(a.Used(), b.Used());
        EXPECT_STREQ(a.Free(), b.Free());
        EXPECT_STREQ(a.Id(), b.Id());
        ASSERT_TRUE(a.Entries && b.Entries);
        ASSERT_EQ(a.Entries->Count(), b.Entries->Count());
        for (int32_t i = 0; i < a.Entries->Count(); ++i) EXPECT_STREQ(a.Entries->Get(i), b.Entries->Get(i));
        ExpectSameFormat(a.BookletFormat(), b.BookletFormat(), "booklet");
        ExpectSameFormat(a.InlayFormat(), b.InlayFormat(), "inlay");
        ExpectSameFonts(a.BookletFonts(), b.BookletFonts(), "booklet");
        ExpectSameFonts(a.InlayFonts(), b.InlayFonts(), "inlay");
    }

    static void ExpectLoadedState(TDatentraegerList& list) {
        for (int32_t i = 0; i < list.Count(); ++i) {
            SDatentraegerData* d = nullptr;
            list.GetDiscPtr(i, d);
            EXPECT_EQ(d->BookletFormat().Loaded + d->InlayFormat().Loaded + d->BookletFonts().Loaded +
                          d->InlayFonts().Loaded,
                      4);
            EXPECT_EQ(d->BookletFormat().Kind, 2);
            EXPECT_EQ(d->InlayFormat().Kind, 1);
            EXPECT_EQ(d->BookletFonts().Kind, 2);
            EXPECT_EQ(d->InlayFonts().Kind, 1);
            EXPECT_EQ(d->Deleted, 0);
        }
    }

    // The catalogue text of one disc with an optional settings tail.
    static std::vector<std::string> OneDiscFile() {
        return {"Tembroline1.1", "Photos" SEP "Holiday" SEP "19971103" SEP "100" SEP "0" SEP "no_id", kEnd,
                "0" SEP "0" SEP "a.txt" SEP "1" SEP "19971101" SEP "090000" SEP, kEnd};
    }
};

TEST_F(CatalogFile, EmptyCatalogIsThreeLines) {
    TDatentraegerList list;
    ASSERT_EQ(list.Save(CatPath()), 0);
    EXPECT_EQ(ReadWholeFile(CatPath()),
              "Tembroline1.1\r\nEndOfSection\r\nTembroline1.2 Formatinformationen\r\n");
    list.AddDisc(Disc("Stale", 1));
    ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsModified());
}

TEST_F(CatalogFile, TwoDiscsRoundTripEveryField) {
    TDatentraegerList list;
    SDatentraegerData photos = Disc("Photos", 1), music = Disc("Music", 2);
    music.Entries->Clear();  // a disc with an empty entry list
    list.AddDisc(photos);
    list.AddDisc(music);
    ASSERT_EQ(list.Save(CatPath()), 0);
    EXPECT_FALSE(list.IsModified());

    TDatentraegerList loaded;
    ASSERT_EQ(loaded.Load(CatPath(), SettingsDefaults()), 0);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_FALSE(loaded.IsModified());
    ExpectLoadedState(loaded);
    SDatentraegerData a, b;
    loaded.GetDiscCopy(0, a);
    loaded.GetDiscCopy(1, b);
    // An empty style is stored as none.
    for (SDatentraegerData* d : {&photos, &music}) d->MutableInlayFonts().Fonts[Footer].Style.reset();
    ExpectSameDisc(a, photos);
    ExpectSameDisc(b, music);

    // Saving what was loaded reproduces the file byte for byte.
    std::string first = ReadWholeFile(CatPath());
    ASSERT_EQ(loaded.Save(CatPath("again.cat")), 0);
    EXPECT_EQ(ReadWholeFile(CatPath("again.cat")), first);
}

TEST_F(CatalogFile, FileLayoutOfOneDisc) {
    TDatentraegerList list;
    list.AddDisc(Disc("Photos", 1));
    ASSERT_EQ(list.Save(CatPath()), 0);
    std::vector<std::string> lines = SplitLines(ReadWholeFile(CatPath()));
    ASSERT_EQ(lines.size(), 3u + 4u + 1u + 2u * 17u + 2u * 4u * 41u);
    EXPECT_EQ(lines[0], "Tembroline1.1");
    EXPECT_EQ(lines[1], "Photos" SEP "Description 1" SEP "19971103" SEP "52428800000" SEP "1" SEP "no_id");
    EXPECT_EQ(lines[2], kEnd);
    EXPECT_EQ(lines[3], "0" SEP "1" SEP "Images");
    EXPECT_EQ(lines[6], kEnd);
    EXPECT_EQ(lines[7], kSettingsMagic);
    std::vector<std::string> booklet(lines.begin() + 8, lines.begin() + 25);
    EXPECT_EQ(booklet,
              (std::vector<std::string>{"BOOKLET_FORMAT_Photos", "Titel", "Photos title 2", "Titel2",
                                        "Second \xE4", "Fusszeile", "", "Schriftgrad", "9", "Spalten", "3",
                                        "Dateien", "*.jpg;*.png", "Tiefe", "10", "Linien", "0"}));
    EXPECT_EQ(lines[25], "INLAY_FORMAT_Photos");
    EXPECT_EQ(lines[41], "1");  // inlay Linien
    const size_t fonts = 42;
    const char* const suffixes[] = {"_TITLE", "_TITLE2", "_FOOTER", "_STRUCTURE"};
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(lines[fonts + 41 * e], std::string("BOOKLET_FONT_Photos") + suffixes[e]);
        EXPECT_EQ(lines[fonts + 41 * (4 + e)], std::string("INLAY_FONT_Photos") + suffixes[e]);
    }
    std::vector<std::string> font(lines.begin() + fonts + 1, lines.begin() + fonts + 41);
    EXPECT_EQ(font, (std::vector<std::string>{"ValidFontData",
                                              "1",
                                              "lfHeight",
                                              "-31",
                                              "lfWidth",
                                              "25",
                                              "lfEscapement",
                                              "900",
                                              "lfOrientation",
                                              "-900",
                                              "lfWeight",
                                              "700",
                                              "lfItalic",
                                              "255",
                                              "lfUnderline",
                                              "1",
                                              "lfStrikeOut",
                                              "1",
                                              "lfCharSet",
                                              "238",
                                              "lfOutPrecision",
                                              "4",
                                              "lfClipPrecision",
                                              "5",
                                              "lfQuality",
                                              "6",
                                              "lfPitchAndFamily",
                                              "18",
                                              "lfFaceName",
                                              "Face \xE4 18",
                                              "Flags",
                                              "536871259",
                                              "FontType",
                                              "9220",
                                              "PointSize",
                                              "113",
                                              "Style",
                                              "Bold 18",
                                              "Color",
                                              "3368619"}));
    EXPECT_EQ(lines[fonts + 41 + 38], "NULL");      // booklet Title2 without style
    EXPECT_EQ(lines[fonts + 41 * 6 + 38], "NULL");  // inlay Footer with an empty style
}

// A system colour is written as the RGB value the catalogue's colours give it.
TEST_F(CatalogFile, SystemColorIsWrittenAsItsCurrentRgb) {
    SDatentraegerData disc = Disc("Photos", 1);
    disc.MutableBookletFonts().Fonts[Title].Color = 0x80000005u;
    const FixedSystemColors desktop(5, 0x123456u, 0xABCDEFu);
    for (const SystemColors* colors :
         {&SystemColors::Classic(), static_cast<const SystemColors*>(&desktop)}) {
        TDatentraegerList list(*colors);
        list.AddDisc(disc);
        std::string text;
        StringSink sink(text);
        ASSERT_TRUE(list.Write(sink));
        const std::vector<std::string> lines = SplitLines(text);
        ASSERT_GT(lines.size(), 82u);
        EXPECT_EQ(lines[42 + 39], "Color");
        EXPECT_EQ(lines[42 + 40], colors == &desktop ? "1193046" : "16777215");  // 0x123456, white
    }
}

TEST_F(CatalogFile, OldFormatAndMissingBlocksTakeTheSettingsFile) {
    WriteIni("[BOOKLET]\nTitel=Default booklet\n[INLAY_STRUCTURE]\nlfFaceName=Courier\n");
    // A version 1.1 file with LF line ends and an arbitrary first line.
    std::vector<std::string> lines = OneDiscFile();
    lines[0] = "anything at all";
    lines.push_back("");  // an empty line where the settings magic would be
    WriteWholeFile(CatPath(), Join(lines, "\n"));
    TDatentraegerList list;
    ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
    ASSERT_EQ(list.Count(), 1);
    ExpectLoadedState(list);
    SDatentraegerData d;
    list.GetDiscCopy(0, d);
    EXPECT_EQ(d.Modified, 0);
    EXPECT_STREQ(d.Name(), "Photos");
    ASSERT_TRUE(d.Entries);
    EXPECT_EQ(d.Entries->Count(), 1);
    EXPECT_STREQ(d.Entries->Get(0), "0" SEP "0" SEP "a.txt" SEP "1" SEP "19971101" SEP "090000" SEP);
    EXPECT_STREQ(d.BookletFormat().Titel, "Default booklet");
    EXPECT_STREQ(d.InlayFormat().Titel, "");
    EXPECT_STREQ(d.InlayFonts().Fonts[Structure].LogFont.lfFaceName, "Courier");
    EXPECT_STREQ(d.BookletFonts().Fonts[Structure].LogFont.lfFaceName, "Arial");

    // Saving adds the settings section with those defaults.
    ASSERT_EQ(list.Save(CatPath()), 0);
    std::string saved = ReadWholeFile(CatPath());
    EXPECT_NE(saved.find("BOOKLET_FORMAT_Photos\r\nTitel\r\nDefault booklet\r\n"), std::string::npos);
    EXPECT_NE(saved.find("lfFaceName\r\nCourier\r\n"), std::string::npos);

    // Saving reads no settings: a disc whose blocks were never filled is
    // written as it stands, and the blocks after it stay with their discs.
    WriteIni("[BOOKLET]\nTitel=Changed meanwhile\n");
    TDatentraegerList fresh;
    SDatentraegerData blank;
    blank.SetName("Blank");
    fresh.AddDisc(blank);
    fresh.AddDisc(Disc("Filled", 3));
    ASSERT_EQ(fresh.Save(CatPath("blank.cat")), 0);
    ASSERT_EQ(fresh.Load(CatPath("blank.cat"), SettingsDefaults()), 0);
    EXPECT_FALSE(fresh.IsDamaged());
    fresh.GetDiscCopy(0, d);
    EXPECT_STREQ(d.BookletFormat().Titel, "");
    SDatentraegerData filled;
    fresh.GetDiscCopy(1, filled);
    EXPECT_STREQ(filled.InlayFormat().Titel, "Filled title 1");
    EXPECT_STREQ(filled.InlayFonts().Fonts[Title].LogFont.lfFaceName,
                 Disc("Filled", 3).InlayFonts().Fonts[Title].LogFont.lfFaceName);
}

TEST_F(CatalogFile, TruncatedFilesKeepWhatWasRead) {
    WriteIni("[INLAY]\nTitel=From settings\n");
    TDatentraegerList full;
    full.AddDisc(Disc("One", 1));
    full.AddDisc(Disc("Two", 2));
    ASSERT_EQ(full.Save(CatPath()), 0);
    std::vector<std::string> lines = SplitLines(ReadWholeFile(CatPath()));
    // Line numbers of the full file: 0 magic, 1-2 discs, 3 end, 4-7 entries One, 8-11 entries Two,
    // 12 settings magic, 13.. booklet formats, 47.. inlay formats.
    ASSERT_EQ(lines[12], kSettingsMagic);
    ASSERT_EQ(lines[47], "INLAY_FORMAT_One");

    struct Case {
        size_t keep;  // number of lines left in the file
        bool entriesOne, entriesTwo;
        int32_t entriesTwoCount;
        bool inlayOneFromFile;
    } cases[] = {
        {4, false, false, 0, false},  // only the disc section
        {6, true, false, 0, false},   // inside the first entries section
        {10, true, true, 2, false},   // inside the second
        {55, true, true, 3, false},   // inside the first inlay block
        {64, true, true, 3, true},    // inside the second inlay block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        WriteWholeFile(CatPath("cut.cat"),
                       Join(std::vector<std::string>(lines.begin(), lines.begin() + c.keep)));
        TDatentraegerList list;
        ASSERT_EQ(list.Load(CatPath("cut.cat"), SettingsDefaults()), 0);
        ASSERT_EQ(list.Count(), 2);
        ExpectLoadedState(list);
        SDatentraegerData one, two;
        list.GetDiscCopy(0, one);
        list.GetDiscCopy(1, two);
        EXPECT_EQ(one.Entries != nullptr, c.entriesOne);
        EXPECT_EQ(one.Modified, c.entriesOne ? 0 : 1);
        EXPECT_EQ(two.Entries != nullptr, c.entriesTwo);
        EXPECT_EQ(two.Modified, c.entriesTwo ? 0 : 1);
        if (two.Entries) {
            EXPECT_EQ(two.Entries->Count(), c.entriesTwoCount);
        }
        bool settingsRead = c.keep > 47;
        EXPECT_STREQ(one.BookletFormat().Titel, settingsRead ? "One title 2" : "");
        EXPECT_STREQ(two.BookletFormat().Titel, settingsRead ? "Two title 2" : "");
        EXPECT_STREQ(one.InlayFormat().Titel, c.inlayOneFromFile ? "One title 1" : "From settings");
        EXPECT_STREQ(two.InlayFormat().Titel, "From settings");
        EXPECT_STREQ(two.InlayFonts().Fonts[Title].LogFont.lfFaceName, "Arial");
    }
}

TEST_F(CatalogFile, MissingFontDataStopsTheSettingsButKeepsDiscs) {
    TDatentraegerList full;
    full.AddDisc(Disc("One", 1));
    full.AddDisc(Disc("Two", 2));
    ASSERT_EQ(full.Save(CatPath()), 0);
    std::vector<std::string> lines = SplitLines(ReadWholeFile(CatPath()));
    // The second booklet font set of disc Two: its Title2 block says there is no font data.
    size_t bookletFonts = 12 + 1 + 4 * 17;
    size_t twoTitle2 = bookletFonts + 4 * 41 + 41;
    ASSERT_EQ(lines[twoTitle2], "BOOKLET_FONT_Two_TITLE2");
    ASSERT_EQ(lines[twoTitle2 + 2], "1");
    lines[twoTitle2 + 2] = "0";
    WriteWholeFile(CatPath(), Join(lines));

    TDatentraegerList list;
    ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
    EXPECT_TRUE(list.LacksFontData());
    EXPECT_TRUE(list.IsDamaged());
    EXPECT_STREQ(TDatentraegerList::NoFontDataCaption(), "Fehler:");
    EXPECT_STREQ(TDatentraegerList::NoFontDataText(), "Es werden Fontdaten erwartet, die nicht vorliegen.");
    ASSERT_EQ(list.Count(), 2);
    ExpectLoadedState(list);
    SDatentraegerData one, two, original;
    list.GetDiscCopy(0, one);
    list.GetDiscCopy(1, two);
    EXPECT_EQ(two.Entries->Count(), 3);
    EXPECT_STREQ(two.InlayFormat().Titel, "Two title 1");  // read before the fault
    full.GetDiscCopy(0, original);
    ExpectSameFonts(one.BookletFonts(), original.BookletFonts(), "one");
    const LabelDefaults defaults = SettingsDefaults();
    ExpectSameFonts(two.BookletFonts(), defaults.BookletFonts, "two");
    ExpectSameFonts(one.InlayFonts(), defaults.InlayFonts, "one inlay");

    // A save under a new name repairs it, and a sound file says nothing of fonts.
    ASSERT_EQ(list.Save(CatPath("saved.cat")), 0);
    EXPECT_FALSE(list.LacksFontData());
    ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
    ASSERT_TRUE(list.LacksFontData());
    ASSERT_EQ(list.Load(CatPath("saved.cat"), SettingsDefaults()), 0);
    EXPECT_FALSE(list.LacksFontData());
}

TEST_F(CatalogFile, OverlongLinesAreCutAndTheirRestSkipped) {
    std::string longName(300, 'N');
    std::string longRecord = "0" SEP "0" SEP + std::string(3000, 'r');
    std::vector<std::string> lines = {"Tembroline1.1", longName + SEP "desc",  "",   kEnd,
                                      longRecord,      "0" SEP "1" SEP "next", kEnd, kEnd,
                                      kSettingsMagic};
    std::vector<std::string> format = {"BOOKLET_FORMAT_" + std::string(300, 'x'),
                                       "Titel",
                                       std::string(250, 't'),
                                       "Titel2",
                                       "",
                                       "Fusszeile",
                                       "f",
                                       "Schriftgrad",
                                       "12345",
                                       "Spalten",
                                       "123",
                                       "Dateien",
                                       std::string(40, 'd'),
                                       "Tiefe",
                                       "4",
                                       "Linien",
                                       "1"};
    lines.insert(lines.end(), format.begin(), format.end());
    WriteWholeFile(CatPath(), Join(lines));

    TDatentraegerList list;
    ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
    ASSERT_EQ(list.Count(), 2);  // the long line and the empty one; no disc from the rest of a long line
    SDatentraegerData d, empty;
    list.GetDiscCopy(0, d);
    list.GetDiscCopy(1, empty);
    EXPECT_STREQ(d.Name(), std::string(30, 'N').c_str());
    EXPECT_STREQ(d.Description(), std::string(30, 'N').c_str());  // the field after the cut is gone
    EXPECT_STREQ(empty.Name(), "");
    ASSERT_TRUE(d.Entries);
    ASSERT_EQ(d.Entries->Count(), 2);
    EXPECT_EQ(std::strlen(d.Entries->Get(0)), 2048u);
    EXPECT_STREQ(d.Entries->Get(1), "0" SEP "1" SEP "next");
    ASSERT_TRUE(empty.Entries);
    EXPECT_EQ(empty.Entries->Count(), 0);
    EXPECT_STREQ(d.BookletFormat().Titel, std::string(200, 't').c_str());
    EXPECT_STREQ(d.BookletFormat().Fusszeile, "f");
    EXPECT_STREQ(d.BookletFormat().Schriftgrad, "123");
    EXPECT_STREQ(d.BookletFormat().Spalten, "12");
    EXPECT_STREQ(d.BookletFormat().Dateien, std::string(30, 'd').c_str());
    EXPECT_STREQ(d.BookletFormat().Tiefe, "4");
    EXPECT_EQ(d.BookletFormat().Linien, 1);
    EXPECT_STREQ(empty.BookletFormat().Spalten, "3");  // the file ends before its block
}

TEST_F(CatalogFile, RemovedAndRenamedDiscsStayAligned) {
    TDatentraegerList list;
    list.AddDisc(Disc("First", 1));
    list.AddDisc(Disc("Gone", 2));
    list.AddDisc(Disc("Third", 3));
    list.ReleaseDisc(1);
    SDatentraegerData* third = nullptr;
    list.GetDiscPtr(2, third);
    third->SetName("Renamed");
    // Bytes that would break a line or a record are written as '?'.
    third->SetDescription("a" SEP "b\r\nc");
    CopyCut(third->MutableBookletFormat().Titel, "line\nbreak");
    third->MutableBookletFonts().Fonts[Title].Style = std::string("x\ry");
    ASSERT_EQ(list.Save(CatPath()), 0);

    std::string text = ReadWholeFile(CatPath());
    EXPECT_EQ(text.find("Gone"), std::string::npos);
    EXPECT_NE(text.find("BOOKLET_FORMAT_Renamed\r\n"), std::string::npos);
    EXPECT_EQ(text.find("_Third"), std::string::npos);  // section names follow the new name
    TDatentraegerList loaded;
    ASSERT_EQ(loaded.Load(CatPath(), SettingsDefaults()), 0);
    ASSERT_EQ(loaded.Count(), 2);
    SDatentraegerData a, b;
    loaded.GetDiscCopy(0, a);
    loaded.GetDiscCopy(1, b);
    EXPECT_STREQ(a.BookletFormat().Titel, "First title 2");
    EXPECT_STREQ(b.Name(), "Renamed");
    EXPECT_STREQ(b.Description(), "a?b??c");
    EXPECT_STREQ(b.BookletFormat().Titel, "line?break");
    EXPECT_EQ(b.BookletFonts().Fonts[Title].Style, std::string("x?y"));
    EXPECT_STREQ(b.InlayFormat().Spalten, "4");  // Third's own blocks, not Gone's
    EXPECT_EQ(b.Entries->Count(), 3);
}

TEST_F(CatalogFile, UnreadableFileChangesNothing) {
    TDatentraegerList list;
    list.AddDisc(Disc("Kept", 1));
    EXPECT_EQ(list.Load(CatPath("missing.cat"), SettingsDefaults()), -1);
    EXPECT_EQ(list.Load(Dir(), SettingsDefaults()), -1);  // a folder
    ASSERT_EQ(list.Count(), 1);
    SDatentraegerData d;
    list.GetDiscCopy(0, d);
    EXPECT_STREQ(d.Name(), "Kept");
    EXPECT_TRUE(list.IsModified());
}

TEST_F(CatalogFile, FailedSaveLeavesTheOldFile) {
    const std::string old = "Tembroline1.1\r\nOld\r\nEndOfSection\r\n";
    WriteWholeFile(CatPath(), old);
    TDatentraegerList list;
    SDatentraegerData big = Disc("Big", 1);
    for (int i = 0; i < 2000; ++i) big.Entries->Add(("0" SEP "0" SEP "file" + std::to_string(i)).c_str());
    list.AddDisc(big);

    EXPECT_EQ(list.Save(Dir()), -1);  // the target is a folder
    EXPECT_EQ(list.Save(Dir() + "/no/such/folder/x.cat"), -1);
    EXPECT_TRUE(std::filesystem::is_directory(Dir()));

    // Writing stops half-way: the file size limit makes every write past 4 KiB fail.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    int result = list.Save(CatPath());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(ReadWholeFile(CatPath()), old);
    EXPECT_TRUE(list.IsModified());
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Dir())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

TEST_F(CatalogFile, OnlyRegularFilesAreRead) {
    const std::string fifo = CatPath("fifo.cat");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    TDatentraegerList list;
    list.AddDisc(Disc("Kept", 1));
    alarm(20);  // waiting for the FIFO's writer, or reading /dev/zero, would hang here
    for (const char* path : {fifo.c_str(), "/dev/zero", "/dev/null"}) {
        EXPECT_EQ(list.Load(path, SettingsDefaults()), -1) << path;
        EXPECT_EQ(list.Count(), 1);
    }
    alarm(0);
}

TEST(CatalogLineReaderTest, LineEndsAndLimits) {
    CatalogLineReader reader;
    const char text[] = "a\r\nbb\n\r\ncccccc\r\ndd\rx\nEndOfSection\0tail\r\nlast";
    reader.OpenText(std::string(text, sizeof text - 1));
    struct Step {
        size_t limit;
        const char* line;
    } steps[] = {{4, "a"}, {4, "bb"}, {4, ""}, {4, "cccc"}, {4, "dd\rx"}, {255, "EndOfSection"}, {4, "last"}};
    for (const Step& step : steps) {
        size_t length = 99;
        const char* line = reader.ReadLine(step.limit, &length);
        ASSERT_NE(line, nullptr) << step.line;
        EXPECT_STREQ(line, step.line);
        EXPECT_EQ(length, std::strlen(step.line));  // a NUL ends the text and its length
    }
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(4), nullptr);
}

}  // namespace

namespace {

std::string Utf16(const std::string& text) {
    std::string wide = "\xFF\xFE";
    for (char c : text) (wide += c) += '\0';
    return wide;
}

}  // namespace

// A file that cannot be a catalogue is refused from its first block, with
// the reason, before the rest is read: a 6 GB file of zeros costs nothing.
TEST_F(CatalogFile, FilesThatAreNoCataloguesAreRefusedAtOnce) {
    TDatentraegerList source;
    source.AddDisc(Disc("One", 1));
    ASSERT_EQ(source.Save(CatPath("good.cat")), 0);
    const std::string good = ReadWholeFile(CatPath("good.cat"));
    static const char kJpeg[] = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0\n\xFF\xDB\0C\0";
    std::string lateNul = good;  // a NUL far into the first block
    lateNul.insert(good.find(kEnd), std::string(60000, 'x') + '\0' + "\r\n");
    struct Case {
        const char* what;
        std::string content;
        off_t sparse;  // the file is cut to this size after content is written
        const char* reason;
    } cases[] = {
        {"UTF-16", Utf16(good), 0, "NUL bytes"},
        {"a JPEG", std::string(kJpeg, sizeof kJpeg - 1), 0, "NUL bytes"},
        {"a NUL late in the first block", lateNul, 0, "NUL bytes"},
        {"6 GB of zeros", "", off_t(6) << 30, "NUL bytes"},
        {"a first line of 256 characters", std::string(256, 'T') + "\r\n" + good, 0, "longer than 255"},
        {"a first line without an end beyond the first block", std::string(100000, 'T'), 0,
         "longer than 255"},
        {"CR line ends", Join(SplitLines(good), "\r"), 0, "longer than 255"},
    };
    alarm(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(CatPath(), c.content);
        if (c.sparse) {
            ASSERT_EQ(truncate(CatPath().c_str(), c.sparse), 0);
        }
        TDatentraegerList list;
        list.AddDisc(Disc("Kept", 1));
        EXPECT_EQ(list.Load(CatPath(), SettingsDefaults()), -1);
        EXPECT_NE(list.Problem().find(c.reason), std::string::npos) << list.Problem();
        EXPECT_EQ(list.Count(), 1);
        EXPECT_STREQ(list.Disc(0)->Name(), "Kept");
    }
    alarm(0);
    std::remove(CatPath().c_str());
    // A first line of 255 characters is still one.
    WriteWholeFile(CatPath(), std::string(255, 'T') + "\r\n" + good.substr(good.find('\n') + 1));
    TDatentraegerList list;
    EXPECT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(CatalogFile, DamagedFilesAreReadAsFarAsTheyGoAndFlagged) {
    TDatentraegerList source;
    source.AddDisc(Disc("One", 1));
    source.AddDisc(Disc("Two", 2));
    ASSERT_EQ(source.Save(CatPath("good.cat")), 0);
    const std::string good = ReadWholeFile(CatPath("good.cat"));
    const std::vector<std::string> lines = SplitLines(good);
    const size_t afterEntries = std::find(lines.begin(), lines.end(), kSettingsMagic) - lines.begin();
    auto without = [&](size_t from, size_t count) {
        std::vector<std::string> cut = lines;
        cut.erase(cut.begin() + static_cast<long>(from), cut.begin() + static_cast<long>(from + count));
        return Join(cut);
    };
    std::string overlong = good;  // a record longer than any this program writes, first in the entries
    overlong.insert(good.find("\r\n", good.find(kEnd)) + 2,
                    "0" SEP "0" SEP + std::string(3000, 'x') + "\r\n");
    struct Case {
        const char* what;
        std::string content;
        int32_t discs;  // read as far as the file goes; -1: whatever its lines give
    } cases[] = {
        {"disc section without its end", "Tembroline1.1\r\nA" SEP "d\r\nB" SEP "e\r\n", 2},
        {"CR CR LF line ends", Join(lines, "\r\r\n"), -1},
        {"entries section without its end", Join({lines.begin(), lines.begin() + 6}), 2},
        {"a missing entries section", Join({lines.begin(), lines.begin() + 4}), 2},
        {"settings cut in a block",
         Join({lines.begin(), lines.begin() + static_cast<long>(afterEntries) + 5}), 2},
        {"junk where the settings start", without(afterEntries, lines.size() - afterEntries) + "junk\r\n", 2},
        {"an overlong entry record", overlong, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(CatPath(), c.content);
        TDatentraegerList list;
        ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
        EXPECT_TRUE(list.IsDamaged());
        if (c.discs >= 0) {
            EXPECT_EQ(list.Count(), c.discs);
        }
        ExpectLoadedState(list);
    }

    struct Valid {
        const char* what;
        std::string content;
    } valid[] = {
        {"as saved", good},
        {"version 1.1 with LF line ends",
         Join({lines.begin(), lines.begin() + static_cast<long>(afterEntries)}, "\n")},
        {"any first line", "\x89PNG anything\r\n" + good.substr(good.find("\r\n") + 2)},
        {"an empty line after the entries",
         Join({lines.begin(), lines.begin() + static_cast<long>(afterEntries)}) + "\r\n"},
        {"an empty file", ""},
    };
    for (const Valid& v : valid) {
        SCOPED_TRACE(v.what);
        WriteWholeFile(CatPath(), v.content);
        TDatentraegerList list;
        ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
        EXPECT_FALSE(list.IsDamaged());
    }
    // Saved under a name of its own, the catalogue counts as sound again.
    WriteWholeFile(CatPath(), Join(lines, "\r\r\n"));
    TDatentraegerList list;
    ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
    ASSERT_TRUE(list.IsDamaged());
    ASSERT_EQ(list.Save(CatPath("rescued.cat")), 0);
    EXPECT_FALSE(list.IsDamaged());
}

TEST_F(CatalogFile, ChangedOnDiskSinceLoadOrSave) {
    TDatentraegerList list;
    EXPECT_FALSE(list.ChangedOnDisk());  // no file yet
    list.AddDisc(Disc("One", 1));
    ASSERT_EQ(list.Save(CatPath()), 0);
    EXPECT_FALSE(list.ChangedOnDisk());

    TDatentraegerList other;
    ASSERT_EQ(other.Load(CatPath(), SettingsDefaults()), 0);
    other.AddDisc(Disc("Two", 2));
    ASSERT_EQ(other.Save(CatPath()), 0);  // another window saved the same file
    EXPECT_TRUE(list.ChangedOnDisk());
    EXPECT_FALSE(other.ChangedOnDisk());

    ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
    EXPECT_FALSE(list.ChangedOnDisk());
    struct timespec times[2] = {{0, UTIME_OMIT}, {1234567, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, CatPath().c_str(), times, 0), 0);  // rewritten in place
    EXPECT_TRUE(list.ChangedOnDisk());
    ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
    ASSERT_EQ(unlink(CatPath().c_str()), 0);
    EXPECT_TRUE(list.ChangedOnDisk());
}

// Loaded records are private: a file cut, overwritten or rewritten in place
// by a save (a hard-linked catalogue) under them changes none of them.
TEST_F(CatalogFile, RecordsStayWhenTheFileChangesUnderThem) {
    TDatentraegerList source;
    for (int d = 0; d < 2; ++d) {
        SDatentraegerData disc = Disc(d ? "Two" : "One", d);
        for (int i = 0; i < 150000; ++i)  // several chunks of the reader
            disc.Entries->Add("1" SEP "0" SEP "file_" + std::to_string(i) +
                              ".txt" SEP "7" SEP "19970101" SEP "120000" SEP "A");
        source.AddDisc(disc);
    }
    std::string text;
    StringSink sink(text);
    ASSERT_TRUE(source.Write(sink));

    struct Case {
        const char* what;
        std::function<void(TDatentraegerList&)> change;
    };
    const std::string path = CatPath();
    const std::vector<Case> cases = {
        {"cut to nothing", [&](TDatentraegerList&) { ASSERT_EQ(truncate(path.c_str(), 0), 0); }},
        {"overwritten in place",
         [&](TDatentraegerList&) {
             const int fd = open(path.c_str(), O_WRONLY);
             ASSERT_GE(fd, 0);
             const std::string other(text.size(), 'x');
             EXPECT_EQ(pwrite(fd, other.data(), other.size(), 0), static_cast<ssize_t>(other.size()));
             close(fd);
         }},
        {"rewritten in place by a save",
         [&](TDatentraegerList& list) {
             ASSERT_EQ(link(path.c_str(), CatPath("link.cat").c_str()), 0);
             list.ReleaseDisc(0);
             ASSERT_EQ(list.Save(path), 0);
             EXPECT_EQ(IdentityOf(path).inode, IdentityOf(CatPath("link.cat")).inode);
             ASSERT_EQ(unlink(CatPath("link.cat").c_str()), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(path, text);
        TDatentraegerList list, before;
        ASSERT_EQ(list.Load(path, SettingsDefaults()), 0);
        ASSERT_EQ(before.Load(path, SettingsDefaults()), 0);
        c.change(list);
        for (TDatentraegerList::ListedDisc d : list.ListedDiscs())
            ExpectSameDisc(d.disc, *before.Disc(d.index));
        std::string again;
        StringSink againSink(again);
        ASSERT_TRUE(list.Write(againSink));
        if (list.Count() == source.Count() && !list.Disc(0)->Deleted)
            EXPECT_TRUE(again == text);
        else
            EXPECT_TRUE(ReadWholeFile(path) == again);  // the save wrote what the records hold
    }
}

// A save copies the records that stand unchanged in the old file from there,
// and writes exactly what it writes without copying: for CR LF and LF files,
// stored texts that need decoding, and a disc added at the end, after another
// was removed, or beside one whose entries changed; a second save copies
// from the file the first one wrote.
TEST_F(CatalogFile, SaveCopiesUnchangedRecordsAndWritesTheSameBytes) {
    const std::string section = Join(
        {"0" SEP "1" SEP "Images", "1" SEP "0" SEP "Beach.jpg" SEP "113" SEP "19970812" SEP "143012" SEP "A",
         "0" SEP "0" SEP "Readme.txt" SEP "2" SEP "19971101" SEP "090000" SEP "RA"});
    const std::string head = Join({"Tembroline1.1", "One" SEP "d" SEP "19970101" SEP "1" SEP "0" SEP "no_id",
                                   "Two" SEP "d" SEP "19970101" SEP "1" SEP "0" SEP "no_id",
                                   "Three" SEP "d" SEP "19970101" SEP "1" SEP "0" SEP "no_id", kEnd});
    const std::string end = Join({kEnd});
    const std::string odd = Join({"0" SEP "0" SEP "K\xe4se &#1050; &#38;#1050; \x81 R&#38;B" SEP "1" SEP
                                  "19970101" SEP "000000" SEP "A"});
    struct File {
        const char* what;
        std::string text;
        int copied;  // entry lists a save may copy
    };
    std::string lf = head + section + end + section + end + section + end;
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    const std::vector<File> files = {
        {"CR LF, as written", head + section + end + section + end + section + end, 3},
        {"LF only", lf, 0},
        {"one section with an LF line", head + section + end + "0" SEP "1" SEP "x\n" + end + section + end,
         2},
        {"texts stored with references and Windows-1252", head + odd + end + section + odd + end + end, 3},
        {"an empty section", head + end + section + end + section + end, 3},
    };
    struct Edit {
        const char* what;
        std::function<void(TDatentraegerList&)> apply;
    };
    const std::vector<Edit> edits = {
        {"nothing", [](TDatentraegerList&) {}},
        {"a disc added at the end", [&](TDatentraegerList& list) { list.AddDisc(Disc("Four", 4)); }},
        {"the first removed, one added",
         [&](TDatentraegerList& list) {
             list.ReleaseDisc(0);
             list.AddDisc(Disc("Four", 4));
         }},
        {"the middle renamed, its entries changed",
         [&](TDatentraegerList& list) {
             SDatentraegerData* d = nullptr;
             ASSERT_EQ(list.GetDiscPtr(1, d), 1);
             d->SetName("Renamed");
             d->Entries->Add("0" SEP "0" SEP "new.txt" SEP "1" SEP "19970101" SEP "000000" SEP "A");
         }},
    };
    for (const File& file : files) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(file.what) + ", " + edit.what);
            WriteWholeFile(CatPath(), file.text);
            TDatentraegerList list;
            ASSERT_EQ(list.Load(CatPath(), SettingsDefaults()), 0);
            ASSERT_FALSE(list.IsDamaged());
            int copied = 0;
            for (TDatentraegerList::ListedDisc d : list.ListedDiscs())
                copied += d.disc.Entries->Source() != nullptr;
            EXPECT_EQ(copied, file.copied);
            edit.apply(list);
            for (int round = 0; round < 2; ++round) {
                std::string expected;
                StringSink sink(expected);
                ASSERT_TRUE(list.Write(sink));  // the writer without copying
                ASSERT_EQ(list.Save(CatPath()), 0);
                EXPECT_TRUE(ReadWholeFile(CatPath()) == expected) << "round " << round;
                list.AddDisc(Disc("Five", 5));
            }
        }
    }
}
