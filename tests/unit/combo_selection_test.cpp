#include "label/combo_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kSizes = {"4", "5", "6", "7", "8", "9", "10", "11", "12"};
const std::vector<std::string> kLevels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
const std::vector<std::string> kFilters = {"*.*", "*.exe", "*.txt;*.doc", "<directories only>"};

struct Case {
    const std::vector<std::string>* entries;
    std::string text;
    int equal;
};

TEST(ComboSelection, SearchOrderCaseAndMisses) {
    const Case cases[] = {
        {&kLevels, "1", 0},
        {&kLevels, "10", 9},
        {&kLevels, "3", 2},
        {&kSizes, "1", -1},
        {&kSizes, "4", 0},
        {&kSizes, "14", -1},
        {&kFilters, "*.txt", -1},
        {&kFilters, "*.*", 0},
        {&kFilters, "*.EXE", -1},  // case matters
        {&kFilters, "<DIRECTORIES", -1},
        {&kFilters, "*.pdf", -1},
        {&kFilters, "", -1},
        {&kFilters, "*.txt;*.doc;*.x", -1},  // longer than every entry
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindEntryEqual(*c.entries, c.text), c.equal) << c.text;
    }
}

TEST(ComboSelection, EmptyAndSingleEntryLists) {
    EXPECT_EQ(FindEntryEqual({}, "1"), -1);
    EXPECT_EQ(FindEntryEqual({"abc"}, "ABC"), -1);
}

}  // namespace
