#include "catalog/disc_structure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/entry_list.h"
#include "catalog/struct_splitter.h"
#include "tests/unit/sample_entries.h"

namespace {

// A file record at the given depth.
std::string File(int depth, const char* name, const char* kb = "1", const char* date = "20240102",
                 const char* time = "030405", const char* attributes = "A") {
    return std::to_string(depth) +
           "\x01"
           "0\x01" +
           name + "\x01" + kb + "\x01" + date + "\x01" + time + "\x01" + attributes;
}

std::shared_ptr<EntryList> Disc() {
    // /DATA (with /DATA/images), /docs, then the top folder's own files.
    auto list = std::make_shared<EntryList>();
    list->Add(
        "0\x01"
        "1\x01"
        "DATA");
    list->Add(
        "1\x01"
        "1\x01"
        "images");
    list->Add(File(2, "photo.jpg", "300"));
    list->Add(File(1, "data.bin", "10"));
    list->Add(
        "0\x01"
        "1\x01"
        "docs");
    list->Add(File(1, "notes.txt"));
    list->Add(File(0, "README.TXT", "9", "20231231", "235959", "R"));
    list->Add(File(0, "autorun.inf", "10", "20240101", "000000", "RHS"));
    return list;
}

std::vector<std::string> Names(const DiscStructure& s) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < s.RowCount(); ++i) names.push_back(s.CellText(i, 0));
    return names;
}

int32_t ChildNamed(const DiscStructure& s, int32_t parent, const std::string& text) {
    for (int32_t child : s.GetNode(parent).children)
        if (s.GetNode(child).text == text) return child;
    return -1;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(DiscStructureTest, TreeHoldsTheDirectoriesWithTheirPaths) {
    DiscStructure s;
    s.Fill(Disc(), "Backup 1");
    ASSERT_EQ(s.NodeCount(), 4);
    EXPECT_EQ(s.GetNode(0).text, "Backup 1");
    EXPECT_EQ(s.NodePath(0), "");
    EXPECT_EQ(s.StatusText(0), "/");
    int32_t data = ChildNamed(s, 0, "DATA");
    int32_t images = ChildNamed(s, data, "images");
    ASSERT_GE(images, 0);
    EXPECT_EQ(s.GetNode(images).parent, data);
    EXPECT_EQ(s.NodePath(images), "/DATA/images");
    EXPECT_EQ(s.StatusText(images), "/DATA/images/");
    EXPECT_TRUE(s.GetNode(ChildNamed(s, 0, "docs")).children.empty());
}

TEST(DiscStructureTest, TreeLevelsAreSortedAndRowsMatchPositions) {
    DiscStructure s;
    s.Fill(SampleEntries(
               {"0 1 zeta", "0 1 Alpha", "0 1 beta", "1 1 inner", "0 1 alpha", "0 1 _misc", "0 1 \xC4pfel"}),
           "d");
    std::vector<std::string> order;
    const DiscStructure::Node& disc = s.GetNode(0);
    for (size_t k = 0; k < disc.children.size(); ++k) {
        const DiscStructure::Node& child = s.GetNode(disc.children[k]);
        order.push_back(child.text);
        EXPECT_EQ(child.row, static_cast<int32_t>(k));
    }
    // Equal but for case keeps record order.
    // The tree views' order: punctuation first, Ä with A.
    EXPECT_EQ(order, (Strings{"_misc", "Alpha", "alpha", "\xC4pfel", "beta", "zeta"}));
    EXPECT_EQ(s.NodePath(ChildNamed(s, ChildNamed(s, 0, "beta"), "inner")), "/beta/inner");
}

TEST(DiscStructureTest, MalformedDepthsArePassedOverOrEndTheTree) {
    DiscStructure s;
    // A directory two levels below its parent is skipped with its subtree; a
    // negative depth ends the tree.
    s.Fill(SampleEntries({"0 1 a", "2 1 lost", "3 1 lost2", "1 1 b", "-1 1 x", "0 1 never"}), "d");
    ASSERT_EQ(s.NodeCount(), 3);
    EXPECT_EQ(s.NodePath(2), "/a/b");
    DiscStructure empty;
    empty.Fill(nullptr, "empty");
    EXPECT_EQ(empty.NodeCount(), 1);
    empty.ShowNode(0);
    EXPECT_EQ(empty.RowCount(), 0);
}

TEST(DiscStructureTest, DiscNodeListsTheTopFolder) {
    DiscStructure s;
    s.Fill(Disc(), "d");
    s.ShowNode(0);
    EXPECT_EQ(Names(s), (Strings{"autorun.inf", "README.TXT"}));
    s.ShowNode(ChildNamed(s, 0, "DATA"));
    EXPECT_EQ(Names(s), (Strings{"data.bin"}));
    // Only subdirectories: an empty list.
    DiscStructure t;
    t.Fill(SampleEntries({"0 1 a", "1 1 b", "2 0 deep 1 20240101 000000 "}), "d");
    t.ShowNode(1);
    EXPECT_EQ(t.RowCount(), 0);
}

TEST(DiscStructureTest, FoldersDifferingOnlyInCaseShowTheirOwnFiles) {
    DiscStructure s;
    auto entries = std::make_shared<EntryList>();
    entries->Add(
        "0\x01"
        "1\x01"
        "Data");
    entries->Add(File(1, "upper.txt"));
    entries->Add(
        "0\x01"
        "1\x01"
        "data");
    entries->Add(File(1, "lower.txt"));
    s.Fill(entries, "d");
    s.ShowNode(ChildNamed(s, 0, "data"));
    EXPECT_EQ(Names(s), (Strings{"lower.txt"}));
}

TEST(DiscStructureTest, CellTexts) {
    DiscStructure s;
    s.Fill(Disc(), "d");
    s.ShowNode(0);
    ASSERT_EQ(s.CellText(1, 0), "README.TXT");
    EXPECT_EQ(s.CellText(1, 1), "9KB");
    EXPECT_EQ(s.CellText(1, 2), "31.12.2023");
    EXPECT_EQ(s.CellText(1, 3), "R");
    EXPECT_EQ(s.CellText(0, 3), "RHS");
    EXPECT_EQ(s.CellText(5, 0), "");
}

TEST(DiscStructureTest, RowKeys) {
    struct Case {
        int column;
        std::string kb;
        std::string key;
    } cases[] = {
        {DiscStructure::SizeColumn, "9", "0000000000000000009"},
        {DiscStructure::SizeColumn, "10", "0000000000000000010"},
        // Over 1 TB (2^30 KB and more) still gets every digit.
        {DiscStructure::SizeColumn, "1073741825", "0000000001073741825"},
        {DiscStructure::SizeColumn, "9223372036854775807", "9223372036854775807"},
        {DiscStructure::SizeColumn, "-5", "0000000000000000000"},
        {DiscStructure::ChangedColumn, "1", "20240102030405"},
        {DiscStructure::AttributesColumn, "1", "RH"},
        {DiscStructure::NameColumn, "1", "a-name-of-exactly-thirty-three-ch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kb);
        EXPECT_EQ(DiscStructure::RowKey("a-name-of-exactly-thirty-three-characters.txt", c.kb,
                                        "20240102030405", "RH", c.column),
                  c.key);
    }
    std::string row = DiscStructure::MakeRow(File(0, "x.txt", "12", "20240102", "030405", "RA").c_str(),
                                             DiscStructure::SizeColumn);
    EXPECT_EQ(row,
              "0000000000000000012\x01x.txt\x01"
              "12\x01"
              "20240102030405\x01RA");
}

TEST(DiscStructureTest, ColumnClicksSortWithRememberedDirections) {
    auto entries = std::make_shared<EntryList>();
    entries->Add(File(0, "b.txt", "10", "20240101", "000000", "A"));
    entries->Add(File(0, "a.txt", "9", "20230101", "000000", "RA"));
    entries->Add(File(0, "C.txt", "2147483648", "20220101", "000000", ""));  // 2 TB
    DiscStructure s;
    s.Fill(entries, "d");
    s.ShowNode(0);
    EXPECT_EQ(Names(s), (Strings{"a.txt", "b.txt", "C.txt"}));
    s.ColumnClick(DiscStructure::SizeColumn);
    EXPECT_EQ(Names(s), (Strings{"a.txt", "b.txt", "C.txt"}));  // 9 KB before 10 KB
    s.ColumnClick(DiscStructure::SizeColumn);
    EXPECT_FALSE(s.SortAscending(DiscStructure::SizeColumn));
    EXPECT_EQ(Names(s), (Strings{"C.txt", "b.txt", "a.txt"}));  // largest first
    s.ColumnClick(DiscStructure::ChangedColumn);
    EXPECT_EQ(Names(s), (Strings{"C.txt", "a.txt", "b.txt"}));
    s.ColumnClick(DiscStructure::AttributesColumn);
    EXPECT_EQ(Names(s), (Strings{"C.txt", "b.txt", "a.txt"}));  // "", "A", "RA"
    s.ColumnClick(DiscStructure::AttributesColumn);
    EXPECT_EQ(Names(s), (Strings{"a.txt", "b.txt", "C.txt"}));
    // Size keeps the direction it had.
    s.ColumnClick(DiscStructure::SizeColumn);
    EXPECT_EQ(s.SortColumn(), DiscStructure::SizeColumn);
    EXPECT_EQ(Names(s), (Strings{"C.txt", "b.txt", "a.txt"}));
    // A new selection keeps column and direction.
    s.ShowNode(0);
    EXPECT_EQ(Names(s), (Strings{"C.txt", "b.txt", "a.txt"}));
}

TEST(DiscStructureTest, RefillWithTheSameEntriesKeepsRowsAndReSorts) {
    auto entries = Disc();
    DiscStructure s;
    s.Fill(entries, "old");
    s.ShowNode(0);
    s.Fill(entries, "new");
    EXPECT_EQ(s.GetNode(0).text, "new");
    EXPECT_EQ(s.RowCount(), 2);
    s.ColumnClick(DiscStructure::SizeColumn);
    EXPECT_EQ(Names(s), (Strings{"README.TXT", "autorun.inf"}));
}

TEST(StructSplitterTest, LayoutDragLimitsAndRatio) {
    StructSplitter bar;
    bar.Resize(1000);
    EXPECT_EQ(bar.TreeWidth(), 300);
    EXPECT_EQ(bar.ListX(), 304);
    EXPECT_EQ(bar.ListWidth(), 696);
    EXPECT_FALSE(bar.CursorOnBar(300));
    EXPECT_TRUE(bar.CursorOnBar(301));
    EXPECT_FALSE(bar.CursorOnBar(304));
    EXPECT_FALSE(bar.Press(299));
    EXPECT_FALSE(bar.Move(500));  // not dragging
    EXPECT_TRUE(bar.Press(304));
    EXPECT_FALSE(bar.CursorOnBar(302));
    // Within 30 pixels of either side nothing moves.
    for (int x : {0, 30, 970, 1200}) {
        EXPECT_FALSE(bar.Move(x)) << x;
        EXPECT_EQ(bar.TreeWidth(), 300);
    }
    EXPECT_TRUE(bar.Move(31));
    EXPECT_EQ(bar.TreeWidth(), 29);
    EXPECT_TRUE(bar.Move(502));
    EXPECT_EQ(bar.TreeWidth(), 500);
    EXPECT_EQ(bar.ListX(), 504);
    bar.Release();
    EXPECT_FALSE(bar.Move(600));
    // The tree keeps its share when the width changes.
    bar.Resize(2000);
    EXPECT_EQ(bar.TreeWidth(), static_cast<int>(2000 * (500.0f / 996.0f)));
    EXPECT_EQ(bar.ListX() + bar.ListWidth(), 2000);
}
