#include "label/listing_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ListingFilter, BuildPatterns) {
    struct Case {
        const char* text;
        std::vector<std::string> patterns;
    } cases[] = {
        {"", {}},
        {"<directories only>", {}},
        {"<*.*", {}},
        {"*.*", {"*.*"}},
        {"*.txt;*.doc", {"*.TXT", "*.DOC"}},
        {"*.exe,a?c.txt;;x", {"*.EXE", "A?C.TXT"}},
        {"*.; .x;ab.;.ab;a.b", {" .X", "A.B"}},  // a '.' first or last only does not count
        {" *.txt", {" *.TXT"}},                  // blanks stay part of the piece
        {"a..", {"A.."}},                        // the middle '.' counts
    };
    for (const Case& c : cases) EXPECT_EQ(BuildPatterns(c.text), c.patterns) << '"' << c.text << '"';
    EXPECT_TRUE(BuildPatterns(nullptr).empty());
}

TEST(ListingFilter, SplitName) {
    EXPECT_EQ(SplitName("setup.exe.bak"), std::make_pair(std::string("SETUP"), std::string("EXE.BAK")));
    EXPECT_EQ(SplitName("readme"), std::make_pair(std::string("README"), std::string()));
    EXPECT_EQ(SplitName("dot."), std::make_pair(std::string("DOT"), std::string()));
    EXPECT_EQ(SplitName(".profile"), std::make_pair(std::string(), std::string("PROFILE")));
}

TEST(ListingFilter, WildcardMatch) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"EXE", "EXE", true},
        {"exe", "EXE", true},
        {"EXE.BAK", "EXE", false},
        {"", "EXE", false},
        {"", "*", true},
        {"ABC", "A?C", true},
        {"AC", "A?C", false},
        {"ABCD", "A?C", false},
        {"AB", "AB?*", true},  // the text ends where '?' is followed by '*'
        {"A", "A?", false},
        {"ANYTHING", "A*", true},
        {"", "", true},
        {"X", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.match) << c.text << " / " << c.pattern;
}

TEST(ListingFilter, MatchesFilter) {
    struct Case {
        const char* filter;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "README", true},  // files without an extension too
        {"*.*", "setup.exe", true},
        {"*.exe", "SETUP.EXE", true},
        {"*.exe", "setup.exe", true},
        {"*.exe", "SETUP.EXE.BAK", false},
        {"*.exe", "README", false},
        {"A?C.TXT", "abc.txt", true},
        {"A?C.TXT", "abcd.txt", false},
        {"*.txt;*.doc", "REPORT.TXT", true},
        {"*.txt;*.doc", "report.doc", true},
        {"*.txt;*.doc", "REPORT.V2.TXT", false},
        {"<directories only>", "README", false},
        {"", "README", false},
        {" *.txt", "a.txt", false},  // a leading blank only matches names that begin with one
        {" *.txt", " a.txt", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFilter(BuildPatterns(c.filter), c.name), c.match) << c.filter << " / " << c.name;
}
