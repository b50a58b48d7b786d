#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Utf8Text, CountsAndChecksCharacters) {
    struct Case {
        const char* text;
        size_t chars;
        bool valid;
    };
    const Case cases[] = {
        {"", 0, true},
        {"abc", 3, true},
        {"Кино", 4, true},
        {"日本語", 3, true},
        {"😀", 1, true},
        {"e\xCC\x81", 2, true},          // e + combining acute
        {"a\xE9z", 3, false},            // a Latin-1 byte
        {"\xC3", 1, false},              // cut sequence
        {"\xE2\x82", 2, false},          // cut three-byte sequence
        {"\xC0\xAF", 2, false},          // overlong
        {"\xED\xA0\x80", 3, false},      // surrogate
        {"\xF4\x90\x80\x80", 4, false},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8Length(c.text), c.chars) << c.text;
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
    }
    EXPECT_TRUE(IsAscii("plain ~"));
    EXPECT_FALSE(IsAscii("caf\xC3\xA9"));
}

TEST(Utf8Text, CutsNeverSplitACharacter) {
    std::string s = "ДискКино";
    Utf8CutToChars(s, 4);
    EXPECT_EQ(s, "Диск");
    EXPECT_EQ(Utf8PrefixBytes("a😀b", 2), 5u);
    EXPECT_EQ(Utf8PrefixBytes("a😀b", 5, 4), 1u);  // the emoji does not fit four bytes
    EXPECT_EQ(Utf8PrefixBytes("a\xFF"
                              "b",
                              2),
              2u);

    char small[6];
    Utf8CopyCut(small, sizeof small, "ab€cd");  // € is three bytes: five fit, the next does not
    EXPECT_STREQ(small, "ab€");
    Utf8CopyCut(small, sizeof small, "Кино");  // two characters fit five bytes
    EXPECT_STREQ(small, "Ки");
    EXPECT_TRUE(IsValidUtf8(small));
    char wide[64];
    Utf8CopyCut(wide, sizeof wide, "Кино-Группа", 4);
    EXPECT_STREQ(wide, "Кино");
    Utf8CopyCut(wide, sizeof wide, nullptr);
    EXPECT_STREQ(wide, "");
}

TEST(Utf8Text, FoldsCaseBeyondAscii) {
    struct Pair {
        const char* a;
        const char* b;
    };
    const Pair same[] = {
        {"Кино", "кино"},   {"ÄRGER", "ärger"},   {"ΣΟΦΙΑ", "σοφία"}, {"σοφός", "ΣΟΦΟΣ"},
        {"ŒUVRE", "œuvre"}, {"ǅ", "ǆ"},           {"ẞ", "ß"},         {"Ǆemal", "ǆEMAL"},
        {"MiXeD", "mixed"}, {"日本語", "日本語"}, {"Éé", "éÉ"},
    };
    for (const Pair& p : same) EXPECT_EQ(FoldCase(p.a), FoldCase(p.b)) << p.a << " / " << p.b;
    const Pair differ[] = {{"a", "ä"}, {"ß", "ss"}, {"e\xCC\x81", "é"}, {"кино", "кимо"}};
    for (const Pair& p : differ) EXPECT_NE(FoldCase(p.a), FoldCase(p.b)) << p.a << " / " << p.b;
    // Bytes that are no UTF-8 stay as they are; ASCII letters fold to lower case.
    EXPECT_EQ(FoldCase("AB\xC4Z"), "ab\xC4z");
    EXPECT_EQ(FoldCase("Readme.TXT"), "readme.txt");
    EXPECT_EQ(ToLowerUtf8("ÄRGER Кино ΣΟΦΙΑ"), "ärger кино σοφια");
}
