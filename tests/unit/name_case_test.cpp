#include "catalog/name_case.h"

#include <gtest/gtest.h>

#include <string>

TEST(NameCase, RewritesOnlyAllUppercaseNames) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"README.TXT", "Readme.txt"},
        {"ÜBERSICHT", "Übersicht"},    // Ü stays first, the rest folds
        {"1ST.DOC", "1st.doc"},        // first character is no letter
        {"MÄÖÜ.TXT", "Mäöü.txt"},      // Ä Ö Ü inside become ä ö ü
        {"Readme.TXT", "Readme.TXT"},  // a lower-case letter: unchanged
        {"X", "X"},                    // too short
        {"", ""},
        {"readme", "readme"},
        {"ABCä", "ABCä"},          // ä counts as lower case
        {"ÉTÉ", "ÉtÉ"},            // É is no umlaut: neither folded nor lowered
        {"КИНО.MP3", "Кино.mp3"},  // letters Windows-1252 lacks fold by Unicode
        {"ΣΟΦΙΑ", "Σοφια"},
        {"Кино", "Кино"},
        {"日本語.TXT", "日本語.txt"},
        {"A\xFF"
         "B",
         "A\xFF"
         "b"},  // a byte that is no UTF-8 stays
        {"123_4", "123_4"},
        {"A B", "A b"},
    };
    for (const Case& c : cases) {
        std::string name = c.in;
        NormalizeNameCase(name.data());
        EXPECT_EQ(name, c.out) << "for " << c.in;
    }
}
