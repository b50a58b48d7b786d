#include "resources/version_table.h"

#include <gtest/gtest.h>

#include <string>

TEST(VersionTable, BoxTextInOrder) {
    EXPECT_EQ(VersionBoxCaption(), "Info about Tembroline");
    std::string text = VersionBoxText();
    const std::string start = "Tembroline 1.2\n\nVersion 1.2-0.03e\n\n\n";
    ASSERT_EQ(text.compare(0, start.size(), start), 0) << text;
    std::string credit = QueryVersionValue("\\StringFileInfo\\040904E4\\Programmierung");
    std::string rights = QueryVersionValue("\\StringFileInfo\\040904E4\\LegalCopyright");
    EXPECT_FALSE(credit.empty());
    EXPECT_FALSE(rights.empty());
    EXPECT_EQ(text.substr(start.size()), credit + "\n\n" + rights);
}

TEST(VersionTable, MissingValuesLeaveTheFixedParts) {
    VersionLookup none = [](const char*) -> const char* { return nullptr; };
    EXPECT_EQ(VersionBoxText(none), " \n\nVersion -\n\n\n\n\n");
    EXPECT_EQ(VersionBoxCaption(none), "Info about ");
    VersionLookup empty = [](const char*) { return ""; };
    EXPECT_EQ(VersionBoxText(empty), " \n\nVersion -\n\n\n\n\n");
}

TEST(VersionTable, OnlyTheUsEnglishCp1252BlockAnswers) {
    EXPECT_STREQ(QueryVersionValue("\\StringFileInfo\\040904E4\\FileRevision"), "0.03e");
    EXPECT_EQ(QueryVersionValue("\\StringFileInfo\\040704B0\\FileRevision"), nullptr);
    EXPECT_EQ(QueryVersionValue("\\StringFileInfo\\040904E4\\NoSuchValue"), nullptr);
    EXPECT_EQ(QueryVersionValue(nullptr), nullptr);
    std::string dest = "x";
    AppendVersionValue(&dest, "\\StringFileInfo\\040904E4\\NoSuchValue");
    EXPECT_EQ(dest, "x");
}

#ifndef NDEBUG
TEST(VersionTableDeathTest, NullArgumentsAreProgrammingErrors) {
    std::string dest;
    EXPECT_DEATH(AppendVersionValue(nullptr, "\\StringFileInfo\\040904E4\\ProductName"), "pstrDest");
    EXPECT_DEATH(AppendVersionValue(&dest, nullptr), "kpstrSourceDesc");
}
#endif
