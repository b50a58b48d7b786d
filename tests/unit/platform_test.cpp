#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "catalog/entry_list.h"
#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/profile.h"
#include "platform/winstr.h"
#include "resources/string_table.h"
#include "tests/unit/temp_dir.h"
#include "tests/unit/whole_file.h"

TEST(WinStr, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(8, 96, 72), 11);    // 10.67
    EXPECT_EQ(MulDiv(11, 600, 96), 69);  // 68.75
    EXPECT_EQ(MulDiv(-16, 72, 96), -12);
    EXPECT_EQ(MulDiv(3, 1, 2), 2);  // 1.5
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(2000000000, 3, 4), 1500000000);  // 64-bit intermediate
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(WinStr, ParseDecimalLikeTheClassicRule) {
    struct Case {
        const char* text;
        int64_t value;
    } cases[] = {{"12pt", 12},
                 {"  -5", -5},
                 {"+7x", 7},
                 {"abc", 0},
                 {"", 0},
                 {" 1", 1},
                 {"--1", 0},
                 {"99999999999999999999999", INT64_MAX},
                 // Saturates instead of wrapping, at the range of either sign.
                 {"20000000000000000000", INT64_MAX},
                 {"-9223372036854775808", INT64_MIN},
                 {"-20000000000000000000", INT64_MIN},
                 {"9223372036854775808", INT64_MAX}};
    for (const Case& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
    EXPECT_DOUBLE_EQ(ParseDecimalFloat("118.7mm"), 118.7);
    EXPECT_DOUBLE_EQ(ParseDecimalFloat("-5"), -5.0);
    EXPECT_DOUBLE_EQ(ParseDecimalFloat("x1"), 0.0);
}

TEST(WinStr, CaseInsensitiveCompareFoldsOnlyAscii) {
    EXPECT_EQ(CompareNoCaseAscii("abc", "ABC"), 0);
    EXPECT_LT(CompareNoCaseAscii("Data\x01", "Database"), 0);
    EXPECT_NE(CompareNoCaseAscii("\xE4", "\xC4"), 0);  // ä and Ä are not folded
    char buf[4];
    CopyCut(buf, "12345");
    EXPECT_STREQ(buf, "123");
}

TEST(Encoding, Utf8AndCp1252) {
    EXPECT_EQ(Utf8ToCp1252("\xC3\xBC"
                           "ber \xE2\x82\xAC"),
              "\xFC"
              "ber \x80");
    EXPECT_EQ(Utf8ToCp1252("\xE6\x97\xA5"), "?");  // not in CP1252
    EXPECT_EQ(Utf8ToCp1252("a\xFC"
                           "b"),
              "a\xFC"
              "b");  // not UTF-8: bytes kept
    EXPECT_EQ(Cp1252ToUtf8("\xFC\x80"), "\xC3\xBC\xE2\x82\xAC");
    // Every byte survives the trip to UTF-8 and back, the five unassigned ones included.
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    std::string s =
        "a\x01"
        "b\rc\nd";
    ReplaceRecordBreakers(s);
    EXPECT_EQ(s, "a?b?c?d");
}

TEST(EntryListTest, GrowthAndFields) {
    EntryList list;
    EXPECT_EQ(list.Capacity(), 0);
    list.AddFields("0", "1", "Images");
    EXPECT_EQ(list.Capacity(), 1000);
    char out[64];
    list.GetField(0, 3, out);
    EXPECT_STREQ(out, "Images");
    list.GetField(0, 4, out);  // missing field gives field 1
    EXPECT_STREQ(out, "0");
    list.GetField(0, 0, out);
    EXPECT_STREQ(out, "0");
    for (int i = 1; i < 1000; ++i) list.Add("x");
    EXPECT_EQ(list.Capacity(), 1000);
    list.Add("x");
    EXPECT_EQ(list.Capacity(), 1500);
    for (int i = list.Count(); i < 1500; ++i) list.Add("x");
    list.Add("x");
    EXPECT_EQ(list.Capacity(), 2250);
    EXPECT_EQ(list.Get(-1), nullptr);
    EXPECT_EQ(list.Get(list.Count()), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
}

TEST(EntryListTest, SortOrdersLikeTheStableAdjacentSwapSort) {
    EntryList list;
    for (const char* t : {"b", "A", "a"}) list.Add(t);
    list.Sort(true);
    EXPECT_STREQ(list.Get(0), "A");
    EXPECT_STREQ(list.Get(1), "a");
    EXPECT_STREQ(list.Get(2), "b");
    list.Sort(false);
    EXPECT_STREQ(list.Get(0), "b");
    EXPECT_STREQ(list.Get(1), "a");
    EXPECT_STREQ(list.Get(2), "A");
    EntryList records;
    records.AddFields("0", "1", "Database");
    records.AddFields("0", "1", "Data");
    records.Sort(true);
    EXPECT_EQ(records.Field(0, 3), "Data");
}

// The adjacent-swap sort the order is defined by, with its own comparison.
std::vector<std::string> BubbleSorted(std::vector<std::string> v, bool ascending) {
    auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
    auto outOfOrder = [&](const std::string& a, const std::string& b) {
        for (size_t i = 0;; ++i) {
            unsigned char x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
            if (ascending) x = fold(x), y = fold(y);
            if (x != y) return ascending ? x > y : x < y;
            if (x == 0) return false;
        }
    };
    for (size_t pass = 0; pass < v.size(); ++pass)
        for (size_t k = 0; k + 1 < v.size(); ++k)
            if (outOfOrder(v[k], v[k + 1])) std::swap(v[k], v[k + 1]);
    return v;
}

TEST(EntryListTest, SortMatchesTheAdjacentSwapSortOnMixedTexts) {
    const char alphabet[] = {'a', 'A', 'b', 'B', '\x01', '_', '\xE4', '\xC4', '1'};
    unsigned seed = 12345;
    std::vector<std::string> texts;
    for (int i = 0; i < 400; ++i) {
        std::string t;
        seed = seed * 1103515245u + 12345u;
        for (unsigned n = (seed >> 16) % 5; n > 0; --n) {
            seed = seed * 1103515245u + 12345u;
            t += alphabet[(seed >> 16) % sizeof alphabet];
        }
        texts.push_back(t);
    }
    for (bool ascending : {true, false}) {
        EntryList list;
        for (const std::string& t : texts) list.Add(t);
        list.Sort(ascending);
        std::vector<std::string> sorted;
        for (int32_t i = 0; i < list.Count(); ++i) sorted.push_back(list.Get(i));
        EXPECT_EQ(sorted, BubbleSorted(texts, ascending)) << (ascending ? "ascending" : "descending");
    }
}

TEST(Profile, ReadWriteKeepsOtherLines) {
    TempDir dir;
    std::string file = dir.path() + "/T.INI";
    char buf[8];
    EXPECT_EQ(ReadProfileString("S", "k", "def", buf, sizeof buf, file.c_str()), 3u);
    EXPECT_STREQ(buf, "def");
    {
        std::ofstream f(file);
        f << "; comment\n[Other]\nk=o\n\n[s]\nK = 12345678901\nz=1\n";
    }
    ReadProfileString("S", "K", "", buf, sizeof buf, file.c_str());
    EXPECT_STREQ(buf, "1234567");  // cut to the buffer, section and key without case
    ASSERT_TRUE(WriteProfileString("S", "k", "new", file.c_str()));
    ASSERT_TRUE(WriteProfileString("S", "added", "a", file.c_str()));
    ASSERT_TRUE(WriteProfileString("Fresh", "x", "y", file.c_str()));
    EXPECT_EQ(ReadWholeFile(file),
              "; comment\r\n[Other]\r\nk=o\r\n\r\n[s]\r\nk=new\r\nz=1\r\nadded=a\r\n\r\n[Fresh]\r\nx=y\r\n");
    ReadProfileString("other", "K", "", buf, sizeof buf, file.c_str());
    EXPECT_STREQ(buf, "o");
}

TEST(Profile, FirstSectionAndKeyCountAndAddedKeysGoBeforeTrailingBlanks) {
    TempDir dir;
    const std::string file = dir.path() + "/T.INI";
    {
        std::ofstream f(file, std::ios::binary);
        f << "k=outside\n[A]\nk=first\nk=second\n; k=comment\n\n  \n[b]\nx=1\n[a]\nk=later\nlone\n";
    }
    Profile profile;
    ASSERT_TRUE(profile.Load(file));
    char buf[16];
    profile.GetString("a", "K", "def", buf, sizeof buf);
    EXPECT_STREQ(buf, "first");
    profile.GetString("B", "lone", "def", buf, sizeof buf);
    EXPECT_STREQ(buf, "def");
    profile.SetString("A", "new", "v\r\n[x]");
    profile.SetString("A", "K", "changed");
    profile.SetString("C", "y", "2");
    EXPECT_EQ(
        profile.Text(),
        "k=outside\r\n[A]\r\nK=changed\r\nk=second\r\n; k=comment\r\nnew=v??[x]\r\n\r\n  \r\n[b]\r\nx=1\r\n"
        "[a]\r\nk=later\r\nlone\r\n\r\n[C]\r\ny=2\r\n");
}

TEST(Profile, BareNameLivesInTheConfigFolder) {
    TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(ProfilePath("ZINDO.INI"), dir.path() + "/tembroline/ZINDO.INI");
    ASSERT_TRUE(WriteProfileString("ZINDO", "BookletX", "17.0", "ZINDO.INI"));  // makes the folder
    struct stat st;
    EXPECT_EQ(stat((dir.path() + "/tembroline/ZINDO.INI").c_str(), &st), 0);
    unsetenv("XDG_CONFIG_HOME");
}

TEST(Profile, UnreadableFileIsNeverReplaced) {
    TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    const std::string folder = dir.path() + "/cfg", file = folder + "/T.INI";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    {
        std::ofstream f(file);
        f << "[S]\nk=kept\n";
    }
    ASSERT_EQ(chmod(file.c_str(), 0200), 0);  // writable, not readable
    auto attempt = [&] {
        char buf[16];
        ReadProfileString("S", "k", "def", buf, sizeof buf, file.c_str());
        return std::string(buf) == "def" && !WriteProfileString("S", "other", "x", file.c_str());
    };
    if (geteuid() != 0) {
        EXPECT_TRUE(attempt());
    } else {
        // Root reads every file: try as an unprivileged user in a child.
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
            _exit(attempt() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot drop privileges";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the write went through";
    }
    chmod(file.c_str(), 0644);
    EXPECT_EQ(ReadWholeFile(file), "[S]\nk=kept\n");
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
    TempDir dir;
    const std::string real = dir.path() + "/real.cat", link = dir.path() + "/link.cat";
    {
        std::ofstream f(real);
        f << "old";
    }
    ASSERT_EQ(symlink("real.cat", link.c_str()), 0);
    ASSERT_EQ(symlink("later.cat", (dir.path() + "/dangling.cat").c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(link, "new", 3));
    ASSERT_TRUE(WriteFileAtomically(dir.path() + "/dangling.cat", "made", 4));
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link is kept";
    std::ifstream in(real), later(dir.path() + "/later.cat");
    std::string text, made;
    in >> text;
    later >> made;
    EXPECT_EQ(text, "new");
    EXPECT_EQ(made, "made");
}

TEST(StringTable, FormatsWithTextArguments) {
    EXPECT_EQ(FormatResourceString(414, 255, "Photos"),
              "Shall disc 'Photos' really be removed from catalog ?");
    EXPECT_EQ(FormatResourceString(416, 255, "A", "B"), "A (B)");
    EXPECT_EQ(FormatResourceString(428, 255, "12"), "12 entries found");
    EXPECT_EQ(FormatResourceString(411, 255), "This name already exists !");
    EXPECT_STREQ(ResourceString(99999), "");
}
