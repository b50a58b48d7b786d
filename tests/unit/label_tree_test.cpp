#include "label/label_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalog/entry_list.h"
#include "platform/tree_order.h"
#include "tests/unit/listing_text.h"

namespace {

struct Rec {
    int depth;
    bool directory;
    std::string name;
};

std::shared_ptr<EntryList> Entries(const std::vector<Rec>& records) {
    auto list = std::make_shared<EntryList>();
    for (const Rec& r : records) {
        std::string depth = std::to_string(r.depth);
        if (r.directory)
            list->AddFields(depth.c_str(), "1", r.name.c_str());
        else
            list->AddFields(depth.c_str(), "0", r.name.c_str(), "1", "20240101", "120000", "A");
    }
    return list;
}

// A disc's entry records, as the tree reads them.
struct Disc {
    explicit Disc(const std::vector<Rec>& records) : entries(Entries(records)) {}
    LabelTree::Refreshed Refresh(LabelTree& tree, const char* filter, const char* levels) const {
        return tree.Refresh(entries->Records(), "DISC", filter, levels);
    }
    std::shared_ptr<EntryList> entries;
};

// Pre-order as the scanner writes it: subdirectories first, then files.
const std::vector<Rec> kSample = {{0, true, "C"},      {1, false, "c1.txt"},   {0, true, "a"},
                                  {1, true, "sub"},    {2, false, "deep.txt"}, {0, false, "B.TXT"},
                                  {0, false, "b.txt"}, {0, false, "README"}};

}  // namespace

TEST(LabelTree, FilterSortAndLevels) {
    const Disc disc(kSample);
    LabelTree tree;
    disc.Refresh(tree, "*.txt", "1");
    // Directories and files sorted together without case; equal names keep their order.
    EXPECT_EQ(ListingText(tree.ExportTree()),
              (std::vector<std::string>{"0 1 DISC -", "1 0 a +", "1 2 B.TXT 0", "1 2 b.txt 0", "1 0 C +"}));
    disc.Refresh(tree, "*.txt", "3");
    EXPECT_EQ(ListingText(tree.ExportTree()),
              (std::vector<std::string>{"0 1 DISC -", "1 0 a -", "2 0 sub -", "3 2 deep.txt 0", "1 2 B.TXT 0",
                                        "1 2 b.txt 0", "1 0 C -", "2 2 c1.txt 0"}));
    disc.Refresh(tree, "<directories only>", "3");
    EXPECT_EQ(ListingText(tree.ExportTree()),
              (std::vector<std::string>{"0 1 DISC -", "1 0 a -", "2 0 sub 0", "1 0 C 0"}));
    disc.Refresh(tree, "*.*", "2");
    EXPECT_EQ(ListingText(tree.ExportTree()),
              (std::vector<std::string>{"0 1 DISC -", "1 0 a -", "2 0 sub +", "1 2 B.TXT 0", "1 2 b.txt 0",
                                        "1 0 C -", "2 2 c1.txt 0", "1 2 README 0"}));
    EXPECT_EQ(tree.Depth(FindNode(tree, "deep.txt")), 3);
}

TEST(LabelTree, RefreshKeepsHandChangesUntilATextChanges) {
    const Disc disc(kSample);
    LabelTree tree;
    // A fresh window with an empty filter shows nothing, not even the disc.
    EXPECT_FALSE(disc.Refresh(tree, "", "3").rebuilt);
    EXPECT_TRUE(tree.Empty());
    EXPECT_TRUE(ListingText(tree.ExportTree()).empty());

    disc.Refresh(tree, "*.*", "3");
    int32_t a = FindNode(tree, "a");
    tree.SetExpanded(a, false);  // closed by hand
    std::vector<std::string> handClosed = {"0 1 DISC -", "1 0 a +",      "1 2 B.TXT 0", "1 2 b.txt 0",
                                           "1 0 C -",    "2 2 c1.txt 0", "1 2 README 0"};
    EXPECT_EQ(ListingText(tree.ExportTree()), handClosed);
    LabelTree::Refreshed unchanged = disc.Refresh(tree, "*.*", "3");  // nothing changed: nothing done
    EXPECT_FALSE(unchanged.rebuilt || unchanged.levelsApplied || unchanged.levelsCorrected);
    EXPECT_EQ(ListingText(tree.ExportTree()), handClosed);

    disc.Refresh(tree, "*.*", "2");  // another level re-applies the expansion
    EXPECT_EQ(ListingText(tree.ExportTree())[1], "1 0 a -");

    // A level below 1 asks for "1"; the text itself is what is remembered.
    EXPECT_TRUE(disc.Refresh(tree, "*.*", "").levelsCorrected);
    EXPECT_EQ(tree.LastLevels(), "");
    EXPECT_EQ(ListingText(tree.ExportTree())[1], "1 0 a +");
    EXPECT_FALSE(disc.Refresh(tree, "*.*", "1").levelsCorrected);

    // A filter changed to empty rebuilds with no patterns: directories only.
    LabelTree::Refreshed emptied = disc.Refresh(tree, "", "1");
    EXPECT_TRUE(emptied.rebuilt && emptied.levelsApplied && !emptied.levelsCorrected);
    EXPECT_EQ(ListingText(tree.ExportTree()), (std::vector<std::string>{"0 1 DISC -", "1 0 a +", "1 0 C 0"}));

    // Only the first 30 characters of the filter count.
    std::string longFilter = "*.txt;" + std::string(24, 'x');
    disc.Refresh(tree, longFilter.c_str(), "1");
    tree.SetExpanded(0, false);
    EXPECT_FALSE(disc.Refresh(tree, (longFilter + "yyy").c_str(), "1").rebuilt);
    EXPECT_EQ(tree.LastFilter(), longFilter);
    EXPECT_EQ(ListingText(tree.ExportTree()), (std::vector<std::string>{"0 1 DISC +"}));
}

TEST(LabelTree, RecordsAreReadByDepthAlone) {
    LabelTree tree;
    // No entries list: only the disc item.
    tree.Rebuild(RecordView{}, "DISC", "*.*");
    EXPECT_EQ(ListingText(tree.ExportTree()), (std::vector<std::string>{"0 1 DISC 0"}));

    // A record deeper than its open directory is skipped; a negative depth ends the list.
    auto entries = Entries({{0, true, "A"},
                            {2, false, "orphan.txt"},
                            {1, false, "a1.txt"},
                            {0, false, "top.txt"},
                            {-1, false, "neg.txt"},
                            {0, false, "after.txt"}});
    tree.Refresh(entries->Records(), "DISC", "*.*", "5");
    EXPECT_EQ(ListingText(tree.ExportTree()),
              (std::vector<std::string>{"0 1 DISC -", "1 0 A -", "2 2 a1.txt 0", "1 2 top.txt 0"}));
}

TEST(LabelTree, DeepTreesAndLongNames) {
    const int depth = 100000;
    std::vector<Rec> records;
    for (int i = 0; i < depth; ++i) records.push_back({i, true, "d" + std::to_string(i)});
    records.push_back({depth, false, std::string(300, 'n') + ".txt"});
    const Disc disc(records);
    LabelTree tree;
    disc.Refresh(tree, "*.*", "10");
    std::vector<std::string> lines = ListingText(tree.ExportTree());
    ASSERT_EQ(lines.size(), 11u);  // disc and d0 .. d9
    EXPECT_EQ(lines.back(), "10 0 d9 +");

    tree.ExpandToLevel(depth + 5);
    std::vector<ListingLine> all = tree.ExportTree();
    ASSERT_EQ(all.size(), static_cast<size_t>(depth + 2));
    EXPECT_EQ(all[depth + 1].level, depth + 1);
    EXPECT_EQ(all[depth + 1].text.size(), 255u);  // cut for the listing
    EXPECT_EQ(tree.GetNode(tree.NodeCount() - 1).text.size(), 304u);
    tree.CollapseAll();
    EXPECT_EQ(ListingText(tree.ExportTree()), (std::vector<std::string>{"0 1 DISC +"}));
}

TEST(LabelTree, SortsPunctuationFirstAndAccentsWithTheirLetter) {
    const Disc disc({{0, true, "Zeta"},
                     {0, true, "_misc"},
                     {0, false, "\xC4pfel.txt"},  // Äpfel.txt
                     {0, false, "Birne.txt"},
                     {0, false, "apfel.txt"}});
    LabelTree tree;
    disc.Refresh(tree, "*.*", "1");
    EXPECT_EQ(ListingText(tree.ExportTree()),
              (std::vector<std::string>{"0 1 DISC -", "1 0 _misc 0", "1 2 apfel.txt 0", "1 2 \xC4pfel.txt 0",
                                        "1 2 Birne.txt 0", "1 0 Zeta 0"}));
}

// The children are sorted on keys made once; the order must be exactly that
// of a stable sort by the name comparison, equal names in record order.
TEST(LabelTree, SortedChildrenAreThoseOfAStableSortByName) {
    const std::vector<std::string> names = {
        "b",
        "B",
        "",
        "Ä",
        "a",
        "A",
        "ä",
        "æ",
        "ae",
        "AE",
        "ß",
        "ss",
        "SS",
        "10",
        "9",
        "09",
        " ",
        "!",
        "€",
        "Кино",
        "кИНО",
        "Āb",
        "Ăb",
        "e\xCC\x81",
        "é",
        "\xFF\xFE",
        "😀",
        "日本",
        "Track 01.mp3",
        "TRACK 01.MP3",
        "track 01.mp3",
        "Track 1.mp3",
        "IMG_20240101_2.jpg",
        "IMG_20240101_10.jpg",
        "img_20240101_2.JPG",
        "aaaaaaaa.x",
        "AAAAAAAA.X",
        "aaaaaaaß.x",
        "aaaaaaass.x",
        "Þorn.txt",
        "Zeta.txt",
        "Straße.txt",
        "STRASSE.TXT",
        "Œuvre.doc",
        "OEUVRE.DOC",
    };
    // Each name twice, as a folder and as a file, in one folder and at the top.
    std::vector<Rec> records;
    records.push_back({0, true, "folder"});
    for (const std::string& name : names) records.push_back({1, false, name + ".f"});
    for (const std::string& name : names) records.push_back({1, true, name});
    for (const std::string& name : names) records.push_back({0, false, name + ".f"});
    const Disc disc(records);
    LabelTree tree;
    disc.Refresh(tree, "*.*", "1");
    auto childNames = [&](int32_t id) {
        std::vector<std::string> out;
        for (int32_t k = 0; k < tree.ChildCount(id); ++k) out.push_back(tree.GetNode(tree.Child(id, k)).text);
        return out;
    };
    // The children of each folder in record order.
    std::vector<std::string> top = {"folder"}, inFolder;
    for (const std::string& name : names) {
        top.push_back(name + ".f");
        inFolder.push_back(name + ".f");
    }
    inFolder.insert(inFolder.end(), names.begin(), names.end());
    std::stable_sort(top.begin(), top.end(), TreeOrderLess);
    std::stable_sort(inFolder.begin(), inFolder.end(), TreeOrderLess);
    ASSERT_EQ(childNames(0), top);
    int32_t folder = -1;
    for (int32_t k = 0; k < tree.ChildCount(0); ++k)
        if (tree.GetNode(tree.Child(0, k)).text == "folder") folder = tree.Child(0, k);
    ASSERT_GE(folder, 0);
    EXPECT_EQ(childNames(folder), inFolder);
}
