#include "platform/tree_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Names that make a sort key go wrong: ties in case only, accents against
// their base letter, ligatures against their two letters, digits, blanks,
// empty and NUL-holding names, characters Windows-1252 lacks, bytes that are
// no UTF-8, and long names equal in their first eight bytes.
const std::vector<std::string> kHostileNames = {
    "",
    "a",
    "A",
    "Ä",
    "ä",
    "Ae",
    "AE",
    "æ",
    "Æ",
    "ss",
    "ß",
    "SS",
    "s",
    "sa",
    "!",
    " ",
    "1",
    "10",
    "9",
    "09",
    "þ",
    "Þ",
    "z",
    "aß",
    "ass",
    "€",
    "Кино",
    "кИНО",
    "Āb",
    "Ăb",
    "e\xCC\x81",
    "é",
    "\xFF\xFE",
    "\xC3",
    "😀",
    "日本",
    "Ωmega",
    "x\x7F",
    "Œuvre",
    "oeuvre",
    "OEUVRE",
    "a\0b"s,
    "a\0"s,
    "Track 01.mp3",
    "TRACK 01.MP3",
    "Track 01.mp3x",
    "Track 1",
    "track 001",
    "IMG_20240101_1.jpg",
    "IMG_20240101_2.jpg",
    "IMG_20240101_10.jpg",
    "img_20240101_1.JPG",
    "aaaaaaaa",
    "aaaaaaa",
    "aaaaaaaaa",
    "AAAAAAAß",
    "AAAAAAASS",
    "AAAAAAAÄ",
    "ÄÄÄÄÄÄÄÄÄ",
    "AAAAAAAAĀ",
    "a\tb",
    "Straße",
    "Strasse",
    "STRASSE",
    "Šampon",
    "Sampon",
    "ª",
    "ª\x01",
    "ªa",
    "a\x01",
    "A\x01b",
    "Æ\x02",
    "ae\x01",
};

int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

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

TEST(TreeOrder, KeysCompareAsTheNamesDo) {
    std::vector<std::string> keys;
    for (const std::string& name : kHostileNames) {
        std::string key = "prefix";  // appended, not replaced
        AppendTreeOrderKey(key, name);
        ASSERT_EQ(key.compare(0, 6, "prefix"), 0);
        keys.push_back(key.substr(6));
        ASSERT_LE(keys.back().size(), TreeOrderKeyLimit(name.size())) << name;
    }
    for (size_t i = 0; i < kHostileNames.size(); ++i)
        for (size_t j = 0; j < kHostileNames.size(); ++j) {
            const std::string& x = kHostileNames[i];
            const std::string& y = kHostileNames[j];
            const int order = Sign(CompareTreeOrder(x, y));
            EXPECT_EQ(Sign(keys[i].compare(keys[j])), order) << x << " / " << y;
            // A head that differs orders the names alone.
            const uint64_t hx = TreeOrderKeyHead(x), hy = TreeOrderKeyHead(y);
            if (hx != hy) {
                EXPECT_EQ(hx < hy ? -1 : 1, order) << x << " / " << y;
            }
            EXPECT_EQ(hx >> 56, keys[i].empty() ? 0u : static_cast<unsigned char>(keys[i][0])) << x;
        }
}
