#include "catalog/catalog_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/catalog_document.h"
#include "catalog/datentraeger_list.h"
#include "catalog/display_date.h"
#include "platform/winstr.h"
#include "resources/string_table.h"
#include "tests/unit/record_compare.h"

namespace {

TEST(DisplayDate, EightOrMoreCharactersBecomeDayMonthYear) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"19971103", "03.11.1997"}, {"20240229xyz", "29.02.2024"}, {"1997110", "1997110"}, {"", ""},
        {"abcdefgh", "gh.ef.abcd"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDisplayDate(c.stored), c.shown) << c.stored;
}

SDatentraegerData Disc(const char* name, const char* used = "", const char* free = "",
                       const char* description = "", const char* date = "") {
    SDatentraegerData d;
    d.SetName(name);
    d.SetUsed(used);
    d.SetFree(free);
    d.SetDescription(description);
    d.SetDate(date);
    return d;
}

std::string Names(const TDatentraegerList& catalog, const CatalogRows& rows) {
    std::string names;
    for (int32_t row = 0; row < rows.Count(); ++row) {
        if (row) names += ",";
        names += rows.CellText(catalog, row, CatalogRows::NameColumn);
    }
    return names;
}

TEST(CatalogRows, CellTextsOfEveryColumn) {
    struct Case {
        const char* used;
        const char* free;
        const char* usedText;
        const char* freeText;
    } cases[] = {
        {"0", "0", "1MB", "0MB"},
        {"1048575", "1048575", "1MB", "0MB"},
        {"1048576", "1048576", "2MB", "1MB"},
        {"", "", "", ""},
        {"5000000000000", "5000000000000", "4768372MB", "4768371MB"},  // past 32 bits
        {" 2097152", "x", "3MB", "0MB"},                               // the decimal rule
    };
    for (const Case& c : cases) {
        SDatentraegerData d = Disc("Photos", c.used, c.free, "Holiday 1997", "19971103");
        SCOPED_TRACE(std::string(c.used) + "/" + c.free);
        EXPECT_EQ(CatalogRows::CellText(d, CatalogRows::NameColumn), "Photos");
        EXPECT_EQ(CatalogRows::CellText(d, CatalogRows::DescriptionColumn), "Holiday 1997");
        EXPECT_EQ(CatalogRows::CellText(d, CatalogRows::DateColumn), "03.11.1997");
        EXPECT_EQ(CatalogRows::CellText(d, CatalogRows::UsedColumn), c.usedText);
        EXPECT_EQ(CatalogRows::CellText(d, CatalogRows::FreeColumn), c.freeText);
        EXPECT_EQ(CatalogRows::CellText(d, 6), "");
    }
}

TEST(CatalogRows, ListsNamedDiscsThatAreNotRemoved) {
    TDatentraegerList catalog;
    catalog.AddDisc(Disc("b"));
    catalog.AddDisc(Disc(""));  // an empty disc line of the file
    catalog.AddDisc(Disc("Gone"));
    catalog.AddDisc(Disc("A"));
    catalog.ReleaseDisc(2);
    CatalogRows rows;
    rows.Refill(catalog);
    EXPECT_EQ(Names(catalog, rows), "A,b");
    EXPECT_EQ(rows.SlotOf(0), 3);
    EXPECT_EQ(rows.SlotOf(1), 0);
    EXPECT_EQ(rows.SlotOf(2), -1);
    EXPECT_EQ(rows.SlotOf(-1), -1);
    EXPECT_EQ(rows.RowOf(0), 1);
    EXPECT_EQ(rows.RowOf(2), -1);
    EXPECT_STREQ(rows.SortList().Get(0),
                 "A\x01"
                 "3");
    EXPECT_EQ(rows.CellText(catalog, 5, CatalogRows::NameColumn), "");
}

TEST(CatalogRows, ColumnClicksRememberTheDirectionOfEachColumn) {
    TDatentraegerList catalog;
    catalog.AddDisc(Disc("Beta", "", "", "", "20200101"));
    catalog.AddDisc(Disc("alpha", "", "", "", "20210101"));
    catalog.AddDisc(Disc("Gamma", "", "", "", "20190101"));
    CatalogRows rows;
    rows.Refill(catalog);
    EXPECT_EQ(rows.SortColumn(), CatalogRows::NameColumn);
    EXPECT_EQ(Names(catalog, rows), "alpha,Beta,Gamma");  // ascending folds case
    rows.ColumnClick(catalog, CatalogRows::NameColumn);
    EXPECT_FALSE(rows.SortAscending(CatalogRows::NameColumn));
    EXPECT_EQ(Names(catalog, rows), "alpha,Gamma,Beta");  // descending compares bytes
    rows.ColumnClick(catalog, CatalogRows::DateColumn);
    EXPECT_TRUE(rows.SortAscending(CatalogRows::DateColumn));
    EXPECT_EQ(Names(catalog, rows), "Gamma,Beta,alpha");
    rows.ColumnClick(catalog, CatalogRows::NameColumn);  // back: still descending
    EXPECT_EQ(rows.SortColumn(), CatalogRows::NameColumn);
    EXPECT_FALSE(rows.SortAscending(CatalogRows::NameColumn));
    EXPECT_EQ(Names(catalog, rows), "alpha,Gamma,Beta");
    rows.ColumnClick(catalog, 0);  // no such column: nothing changes
    rows.ColumnClick(catalog, 6);
    EXPECT_EQ(rows.SortColumn(), CatalogRows::NameColumn);
    EXPECT_EQ(Names(catalog, rows), "alpha,Gamma,Beta");
}

TEST(CatalogRows, UsedAndFreeSortByNumberThenBySlot) {
    TDatentraegerList catalog;
    // Twelve discs so that slot 10 and 11 tie with slot 2 on the number.
    const char* used[] = {"10485760", "9437184", "9437184", "",  "104857600", "1",
                          "0",        "-3",      "7",       "8", "9437184",   "9437184"};
    for (int i = 0; i < 12; ++i) catalog.AddDisc(Disc(("d" + std::to_string(i)).c_str(), used[i], used[i]));
    CatalogRows rows;
    for (int column : {CatalogRows::UsedColumn, CatalogRows::FreeColumn}) {
        rows.FillList(catalog, column, true);
        EXPECT_EQ(Names(catalog, rows), "d3,d7,d6,d5,d8,d9,d1,d2,d10,d11,d0,d4") << column;
        rows.FillList(catalog, column, false);
        EXPECT_EQ(Names(catalog, rows), "d4,d0,d11,d10,d2,d1,d9,d8,d5,d6,d7,d3") << column;
    }
}

TEST(CatalogRows, TextColumnsKeepTheTextRuleForTies) {
    TDatentraegerList catalog;
    for (int i = 0; i < 11; ++i) catalog.AddDisc(Disc(("d" + std::to_string(i)).c_str(), "", "", "same"));
    CatalogRows rows;
    rows.FillList(catalog, CatalogRows::DescriptionColumn, true);
    EXPECT_EQ(Names(catalog, rows), "d0,d1,d10,d2,d3,d4,d5,d6,d7,d8,d9");
}

TEST(CatalogRows, ColumnWidthsShareTheClientWidth) {
    EXPECT_EQ(CatalogRows::ColumnWidths(1000), (std::vector<int>{300, 300, 200, 100, 100}));
    EXPECT_EQ(CatalogRows::ColumnWidths(999), (std::vector<int>{299, 299, 199, 99, 103}));
    // Used and Free keep their content's width; name and description give it.
    EXPECT_EQ(CatalogRows::ColumnWidths(1000, {0, 0, 0, 140, 100}),
              (std::vector<int>{280, 280, 200, 140, 100}));
    EXPECT_EQ(CatalogRows::ColumnWidths(400, {0, 0, 0, 90, 90}), (std::vector<int>{70, 70, 80, 90, 90}));
    // Too narrow for all: Used and Free still whole, the window scrolls.
    EXPECT_EQ(CatalogRows::ColumnWidths(100, {0, 0, 0, 90, 90}), (std::vector<int>{0, 0, 20, 90, 90}));
    EXPECT_TRUE(CatalogRows::RightAligned(CatalogRows::UsedColumn));
    EXPECT_FALSE(CatalogRows::RightAligned(CatalogRows::DateColumn));
}

}  // namespace

namespace {

class CatalogDocumentTest : public SettingsFileTest {};

TEST_F(CatalogDocumentTest, SaveRulesFollowTheChanges) {
    CatalogDocument doc;
    EXPECT_TRUE(doc.IsNew());
    EXPECT_EQ(doc.FileName(), "new.cat");
    EXPECT_FALSE(doc.CanSave());
    EXPECT_FALSE(doc.CanSaveAs());
    EXPECT_TRUE(doc.SaveNeedsName());

    int before = 0, after = 0;
    doc.SetRowsListener([&] { ++before; }, [&] { ++after; });
    doc.AddDisc(Disc("Photos", "1048576"));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(doc.Rows().Count(), 1);
    EXPECT_TRUE(doc.CanSave());
    EXPECT_TRUE(doc.CanSaveAs());

    std::string path = Dir() + "/disks.cat";
    ASSERT_EQ(doc.SaveTo(path), LockedSaveResult::Saved);
    EXPECT_FALSE(doc.IsNew());
    EXPECT_EQ(doc.FileName(), path);
    EXPECT_FALSE(doc.CanSave());
    EXPECT_TRUE(doc.CanSaveAs());
    EXPECT_FALSE(doc.SaveNeedsName());

    doc.Rename(0, "Pictures", "");  // a window-level change
    EXPECT_TRUE(doc.Modified());
    EXPECT_TRUE(doc.CanSave());
    EXPECT_EQ(doc.Rows().CellText(doc.Catalog(), 0, CatalogRows::NameColumn), "Pictures");
    EXPECT_EQ(doc.SaveTo(Dir() + "/no/such/folder.cat"), LockedSaveResult::Failed);
    EXPECT_EQ(doc.FileName(), path);
    EXPECT_TRUE(doc.CanSave());

    doc.Remove(0);
    EXPECT_EQ(doc.Rows().Count(), 0);
    EXPECT_FALSE(doc.CanSaveAs());
    EXPECT_TRUE(doc.CanSave());

    SDatentraegerData* disc = nullptr;  // a label design window's change
    CatalogDocument other;
    other.AddDisc(Disc("A"));
    ASSERT_EQ(other.SaveTo(Dir() + "/other.cat"), LockedSaveResult::Saved);
    other.Catalog().GetDiscPtr(0, disc);
    disc->Modified = 1;
    EXPECT_FALSE(other.Modified());
    EXPECT_TRUE(other.CanSave());

    for (const char* name : {"NEW.CAT", "new.cat", "anew.Cat"}) {
        ASSERT_EQ(other.SaveTo(Dir() + "/" + name), LockedSaveResult::Saved);
        EXPECT_TRUE(other.SaveNeedsName()) << name;
    }
    ASSERT_EQ(other.SaveTo(Dir() + "/ew.cat"), LockedSaveResult::Saved);
    EXPECT_FALSE(other.SaveNeedsName());
}

TEST_F(CatalogDocumentTest, UnreadableFileGivesANewCatalogAndAReason) {
    CatalogDocument doc;
    std::string problem;
    EXPECT_FALSE(doc.Open(Dir() + "/missing.cat", SettingsDefaults(), &problem));
    EXPECT_TRUE(doc.IsNew());
    EXPECT_EQ(doc.FileName(), "new.cat");
    EXPECT_NE(problem.find("No such file"), std::string::npos) << problem;
    EXPECT_FALSE(doc.Open(Dir(), SettingsDefaults(), &problem));  // a folder
    EXPECT_FALSE(problem.empty());

    CatalogDocument saved;
    saved.AddDisc(Disc("B"));
    saved.AddDisc(Disc("A"));
    ASSERT_EQ(saved.SaveTo(Dir() + "/two.cat"), LockedSaveResult::Saved);
    EXPECT_TRUE(doc.Open(Dir() + "/two.cat", SettingsDefaults(), &problem));
    EXPECT_FALSE(doc.IsNew());
    EXPECT_FALSE(doc.CanSave());
    EXPECT_EQ(Names(doc.Catalog(), doc.Rows()), "A,B");
}

// A damaged file is saved under a new name first; a file changed since it
// was read or saved says so.
TEST_F(CatalogDocumentTest, DamagedAndChangedFiles) {
    std::string damaged = Dir() + "/damaged.cat";
    WriteWholeFile(damaged,
                   "Tembroline1.1\r\nPhotos\r\nEndOfSection\r\n0\x01"
                   "1\x01Images\r\n");
    CatalogDocument doc;
    ASSERT_TRUE(doc.Open(damaged, SettingsDefaults()));
    EXPECT_TRUE(doc.IsDamaged());
    EXPECT_TRUE(doc.SaveNeedsName());
    EXPECT_EQ(Names(doc.Catalog(), doc.Rows()), "Photos");
    std::string repaired = Dir() + "/repaired.cat";
    ASSERT_EQ(doc.SaveTo(repaired), LockedSaveResult::Saved);
    EXPECT_FALSE(doc.IsDamaged());
    EXPECT_FALSE(doc.SaveNeedsName());

    EXPECT_FALSE(doc.ChangedOnDisk());
    WriteWholeFile(repaired, "Tembroline1.1\r\nEndOfSection\r\n");
    EXPECT_TRUE(doc.ChangedOnDisk());
    // Changed since it was saved: refused, unless the caller agreed to overwrite it.
    EXPECT_EQ(doc.SaveTo(repaired), LockedSaveResult::ChangedOnDisk);
    EXPECT_EQ(ReadWholeFile(repaired), "Tembroline1.1\r\nEndOfSection\r\n");
    ASSERT_EQ(doc.SaveTo(repaired, true), LockedSaveResult::Saved);
    EXPECT_FALSE(doc.ChangedOnDisk());

    CatalogDocument fresh;
    EXPECT_FALSE(fresh.IsDamaged());
    EXPECT_FALSE(fresh.ChangedOnDisk());
}

TEST_F(CatalogDocumentTest, RenameChecks) {
    CatalogDocument doc;
    doc.AddDisc(Disc("Photos"));
    doc.AddDisc(Disc("Music"));
    doc.AddDisc(Disc("Old"));
    doc.Remove(2);
    struct Case {
        int32_t slot;
        const char* name;
        int message;
    } cases[] = {
        {0, "Photos", 0},                    // its own name
        {0, "Music", StringId::NameExists},  // another disc's
        {0, "music", 0},                     // case-sensitive
        {0, "Old", 0},                       // a removed disc's
        {0, "", StringId::EnterName},
    };
    for (const Case& c : cases) EXPECT_EQ(doc.CheckRename(c.slot, c.name), c.message) << c.name;
}

}  // namespace
