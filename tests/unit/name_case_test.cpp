#include <gtest/gtest.h>

#include <string>

#include "catalog/name_case.h"

TEST(NameCase, RewritesOnlyAllUppercaseNames) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"README.TXT", "Readme.txt"},
        {"\xDC"
         "BERSICHT",
         "\xDC"
         "bersicht"},                                // Ü stays first, the rest folds
        {"1ST.DOC", "1st.doc"},                      // first character is no letter
        {"M\xC4\xD6\xDC.TXT", "M\xE4\xF6\xFC.txt"},  // Ä Ö Ü inside become ä ö ü
        {"Readme.TXT", "Readme.TXT"},                // a lower-case letter: unchanged
        {"X", "X"},                                  // too short
        {"", ""},
        {"readme", "readme"},
        {"ABC\xE4", "ABC\xE4"},      // ä counts as lower case
        {"\xC9T\xC9", "\xC9t\xC9"},  // É is no umlaut: neither folded nor lowered
        {"123_4", "123_4"},
        {"A B", "A b"},
    };
    for (const Case& c : cases) {
        std::string name = c.in;
        NormalizeNameCase(name.data());
        EXPECT_EQ(name, c.out) << "for " << c.in;
    }
}
