#include "platform/stored_text.h"

#include <gtest/gtest.h>

#include <string>

// Texts in memory and the bytes a file holds for them.
TEST(StoredText, WritesWindows1252AndReferencesAndReadsThemBack) {
    struct Case {
        const char* memory;
        const char* stored;
    };
    const Case cases[] = {
        {"plain.txt", "plain.txt"},
        {"Tom & Jerry", "Tom & Jerry"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xC5\x92", "caf\xE9 \x80 \x8C"},  // é € Œ are one byte each
        {"Кино", "&#1050;&#1080;&#1085;&#1086;"},
        {"😀", "&#128512;"},
        {"a\xE2\x80\x8F"
         "b",
         "a&#8207;b"},  // right-to-left mark
        // Literal texts that would read as references.
        {"&#1050;", "&#38;#1050;"},
        {"&#38;#1050;", "&#38;#38;#1050;"},
        {"&#38;К", "&#38;&#1050;"},
        {"&К", "&&#1050;"},
        // Literal texts that would not: they stay byte for byte.
        {"&#65;", "&#65;"},
        {"&#38;", "&#38;"},
        {"&#01050;", "&#01050;"},
        {"&#55296;", "&#55296;"},  // a surrogate names no character
        {"&#9999999;", "&#9999999;"},
        {"&#;&#x41a;&#1050", "&#;&#x41a;&#1050"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeStoredText(c.memory), c.stored) << c.memory;
        EXPECT_EQ(DecodeStoredText(c.stored), c.memory) << c.stored;
    }
    EXPECT_TRUE(IsPlainStoredText("Tom & Jerry; #1"));
    EXPECT_FALSE(IsPlainStoredText("a&#1050;"));
    EXPECT_FALSE(IsPlainStoredText("caf\xE9"));
}

// Whatever bytes an existing file holds are written back as they were.
TEST(StoredText, AnyStoredBytesWriteBackUnchanged) {
    const char* old[] = {
        "caf\xE9",  "\x81\x8D\x8F\x90\x9D", "&#1050;",    "&#38;#1050;",  "&#38;#38;", "&&#38;&#1050;x",
        "&#128512", "a&#1114111;b",         "&#1114112;", "\xA0\xFF\x80",
    };
    for (const char* bytes : old) EXPECT_EQ(EncodeStoredText(DecodeStoredText(bytes)), bytes) << bytes;
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(EncodeStoredText(DecodeStoredText(all)), all);
}
