#include <gtest/gtest.h>

#include <string>

#include "catalog/display_date.h"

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

}  // namespace
