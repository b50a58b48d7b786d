#include "platform/tree_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(TreeOrder, PunctuationDigitsLettersAccentsWithTheirBase) {
    std::vector<std::string> names = {"Zeta",   "Äpfel.txt", "_misc", "b.txt",  "Apfel.txt", "10", "9",
                                      "!bang",  "Été",       "Ende",  "Straße", "Strasse",   "Öl", "Oz",
                                      "Šampon", "Sz",        "æon",   "Af",     "B.TXT"};
    std::stable_sort(names.begin(), names.end(), TreeOrderLess);
    EXPECT_EQ(names, (std::vector<std::string>{"!bang", "_misc", "10", "9", "æon", "Af", "Apfel.txt",
                                               "Äpfel.txt", "b.txt", "B.TXT", "Ende", "Été", "Öl", "Oz",
                                               "Šampon", "Strasse", "Straße", "Sz", "Zeta"}));
}

TEST(TreeOrder, CaseAloneComparesEqualAndTheOrderIsConsistent) {
    EXPECT_EQ(CompareTreeOrder("README", "readme"), 0);
    EXPECT_EQ(CompareTreeOrder("Äpfel", "äPFEL"), 0);
    EXPECT_LT(CompareTreeOrder("Apfel", "Äpfel"), 0);   // unaccented first when otherwise equal
    EXPECT_LT(CompareTreeOrder("Äpfel", "Apfelx"), 0);  // but the letters decide before the accent
    EXPECT_LT(CompareTreeOrder("a b", "ab"), 0);        // a blank is punctuation
    EXPECT_LT(CompareTreeOrder("a", "a."), 0);          // a prefix first

    // Antisymmetric and transitive over every pair and triple of a mixed set.
    const std::vector<std::string> set = {"",   "a", "A", "Ä", "ae", "æ",  "ss",  "ß", "s",
                                          "sa", "!", "1", "þ", "z",  "aß", "ass", "€", " "};
    for (const std::string& x : set)
        for (const std::string& y : set) {
            EXPECT_EQ(CompareTreeOrder(x, y), -CompareTreeOrder(y, x)) << x << " / " << y;
            for (const std::string& z : set)
                if (CompareTreeOrder(x, y) <= 0 && CompareTreeOrder(y, z) <= 0) {
                    EXPECT_LE(CompareTreeOrder(x, z), 0) << x << " / " << y << " / " << z;
                }
        }
}

TEST(TreeOrder, LettersWindows1252LacksSortByTheirBaseOrAfterTheLatinOnes) {
    std::vector<std::string> names = {"Кино",  "Zeta", "Ăb", "Āb",    "Ac", "日本語",
                                      "кино2", "😀",    "Ab", "Ωmega", "Ä"};
    std::stable_sort(names.begin(), names.end(), TreeOrderLess);
    EXPECT_EQ(names, (std::vector<std::string>{"Ä", "Ab", "Āb", "Ăb", "Ac", "Zeta", "Ωmega", "Кино", "кино2",
                                               "日本語", "😀"}));
    EXPECT_EQ(CompareTreeOrder("Кино", "кИНО"), 0);
    EXPECT_NE(CompareTreeOrder("Āb", "Ăb"), 0);
    EXPECT_NE(CompareTreeOrder("e\xCC\x81", "é"), 0);  // decomposed and composed stay apart
}
