#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "label/combo_selection.h"

namespace {

const std::vector<std::string> kSizes = {"4", "5", "6", "7", "8", "9", "10", "11", "12"};
const std::vector<std::string> kLevels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
const std::vector<std::string> kFilters = {"*.*", "*.exe", "*.txt;*.doc", "<directories only>"};

struct Case {
    const std::vector<std::string>* entries;
    std::string text;
    int beginning;
    int equal;
};

TEST(ComboSelection, SearchOrderCaseAndMisses) {
    const Case cases[] = {
        // The first entry is examined last: "1" begins "10" before it reaches "1".
        {&kLevels, "1", 9, 0},
        {&kLevels, "10", 9, 9},
        {&kLevels, "3", 2, 2},
        {&kSizes, "1", 6, -1},
        {&kSizes, "4", 0, 0},
        {&kSizes, "14", -1, -1},
        {&kFilters, "*.txt", 2, -1},
        {&kFilters, "*.*", 0, 0},
        {&kFilters, "*.EXE", 1, -1},  // case matters only for the whole-text match
        {&kFilters, "<DIRECTORIES", 3, -1},
        {&kFilters, "*.pdf", -1, -1},
        {&kFilters, "", -1, -1},
        {&kFilters, "*.txt;*.doc;*.x", -1, -1},  // longer than every entry
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindEntryBeginning(*c.entries, c.text), c.beginning) << c.text;
        EXPECT_EQ(FindEntryEqual(*c.entries, c.text), c.equal) << c.text;
    }
}

TEST(ComboSelection, EmptyAndSingleEntryLists) {
    EXPECT_EQ(FindEntryBeginning({}, "1"), -1);
    EXPECT_EQ(FindEntryEqual({}, "1"), -1);
    EXPECT_EQ(FindEntryBeginning({"abc"}, "AB"), 0);
    EXPECT_EQ(FindEntryEqual({"abc"}, "ABC"), -1);
}

}  // namespace
