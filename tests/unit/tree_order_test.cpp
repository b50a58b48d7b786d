#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/tree_order.h"

TEST(TreeOrder, PunctuationDigitsLettersAccentsWithTheirBase) {
    // CP1252: \xC4 Ä, \xE4 ä, \xC9 É, \337 ß, \xD6 Ö, \212 Š, \xE6 æ.
    std::vector<std::string> names = {"Zeta",  "\xC4pfel.txt", "_misc",     "b.txt", "Apfel.txt", "10",
                                      "9",     "!bang",        "\xC9t\xE9", "Ende",  "Stra\337e", "Strasse",
                                      "\xD6l", "Oz",           "\212ampon", "Sz",    "\xE6on",    "Af",
                                      "B.TXT"};
    std::stable_sort(names.begin(), names.end(), TreeOrderLess);
    EXPECT_EQ(names, (std::vector<std::string>{"!bang", "_misc", "10", "9", "\xE6on", "Af", "Apfel.txt",
                                               "\xC4pfel.txt", "b.txt", "B.TXT", "Ende", "\xC9t\xE9", "\xD6l",
                                               "Oz", "\212ampon", "Strasse", "Stra\337e", "Sz", "Zeta"}));
}

TEST(TreeOrder, CaseAloneComparesEqualAndTheOrderIsConsistent) {
    EXPECT_EQ(CompareTreeOrder("README", "readme"), 0);
    EXPECT_EQ(CompareTreeOrder("\xC4pfel", "\xE4PFEL"), 0);
    EXPECT_LT(CompareTreeOrder("Apfel", "\xC4pfel"), 0);   // unaccented first when otherwise equal
    EXPECT_LT(CompareTreeOrder("\xC4pfel", "Apfelx"), 0);  // but the letters decide before the accent
    EXPECT_LT(CompareTreeOrder("a b", "ab"), 0);           // a blank is punctuation
    EXPECT_LT(CompareTreeOrder("a", "a."), 0);             // a prefix first

    // Antisymmetric and transitive over every pair and triple of a mixed set.
    const std::vector<std::string> set = {"",   "a", "A", "\xC4", "ae", "\xE6",  "ss",  "\xDF", "s",
                                          "sa", "!", "1", "\xFE", "z",  "a\xDF", "ass", "\x80", " "};
    for (const std::string& x : set)
        for (const std::string& y : set) {
            EXPECT_EQ(CompareTreeOrder(x, y), -CompareTreeOrder(y, x)) << x << " / " << y;
            for (const std::string& z : set)
                if (CompareTreeOrder(x, y) <= 0 && CompareTreeOrder(y, z) <= 0) {
                    EXPECT_LE(CompareTreeOrder(x, z), 0) << x << " / " << y << " / " << z;
                }
        }
}
