#include "catalog/catalog_line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/unit/temp_dir.h"

using namespace std::string_literals;

namespace {

struct Line {
    std::string text;
    bool padded;
};

// Every line of the reader at one limit, with the length it reported checked
// against the text.
std::vector<Line> ReadAll(CatalogLineReader& reader, size_t limit) {
    std::vector<Line> lines;
    size_t length = 0;
    while (const char* line = reader.ReadLine(limit, &length)) {
        EXPECT_EQ(length, std::strlen(line));
        lines.push_back({std::string(line, length), reader.LastPadded()});
    }
    EXPECT_TRUE(reader.AtEnd());
    return lines;
}

}  // namespace

// The whole-file and the streaming reader give the same lines: one rule for
// line ends, CR, NUL and limits, also for lines longer than the stream's window.
TEST(CatalogLineReader, WholeFileAndStreamGiveTheSameLines) {
    TempDir dir;
    const std::string huge(3u << 20, 'h');
    struct Case {
        const char* what;
        std::string text;
        size_t limit;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"LF, CR LF, a lone CR inside, no end on the last line",
         "a\r\nbb\n\r\ndd\rx\nlast",
         4,
         {"a", "bb", "", "dd\rx", "last"}},
        {"cut to the limit; a CR at the cut stays cut",
         "abcdef\r\nabcd\r\nabc\r\n",
         4,
         {"abcd", "abcd", "abc"}},
        {"a NUL ends the text, before or after a CR",
         "ab\0cd\nef\0\r\n\0\nEndOfSection\0tail\n"s,
         255,
         {"ab", "ef", "", "EndOfSection"}},
        {"a line longer than the window, then a short one",
         "x" + huge + "\r\nafter\n",
         8,
         {"xhhhhhhh", "after"}},
        {"a NUL early in a long line", "ab\0"s + huge + "\nz", 8, {"ab", "z"}},
        {"a CR at the cut of a long line", "abc\r" + huge + "\n", 4, {"abc\r"}},
        {"an empty file", "", 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.path() + "/lines.cat";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        CatalogLineReader whole, stream;
        ASSERT_TRUE(whole.Open(path));
        ASSERT_TRUE(stream.OpenStream(path));
        std::vector<Line> fromWhole = ReadAll(whole, c.limit);
        std::vector<Line> fromStream = ReadAll(stream, c.limit);
        std::vector<std::string> texts;
        for (const Line& line : fromWhole) {
            texts.push_back(line.text);
            EXPECT_TRUE(line.padded);  // the file buffer has padding behind every line
        }
        EXPECT_EQ(texts, c.lines);
        ASSERT_EQ(fromStream.size(), fromWhole.size());
        for (size_t i = 0; i < fromStream.size(); ++i) EXPECT_EQ(fromStream[i].text, fromWhole[i].text) << i;
        EXPECT_FALSE(stream.Failed());
    }
    CatalogLineReader missing;
    EXPECT_FALSE(missing.OpenStream(dir.path() + "/missing.cat"));
    EXPECT_EQ(missing.ReadLine(8), nullptr);
}

// A file cut while its lines are read ends the reading with the reason,
// never with a crash; the lines read before stay as they were.
TEST(CatalogLineReader, FileCutWhileReadStopsWithTheReason) {
    TempDir dir;
    const std::string path = dir.path() + "/cut.cat";
    std::string text;
    size_t lines = 0;
    for (; text.size() < (12u << 20); ++lines) text += "line " + std::to_string(lines) + "\r\n";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    CatalogLineReader reader;
    ASSERT_TRUE(reader.Open(path));
    const char* first = reader.ReadLine(255);
    ASSERT_STREQ(first, "line 0");
    ASSERT_EQ(truncate(path.c_str(), 1000), 0);
    size_t count = 1;
    while (reader.ReadLine(255)) ++count;
    EXPECT_TRUE(reader.Failed());
    EXPECT_NE(reader.Problem().find("changed while it was read"), std::string::npos) << reader.Problem();
    EXPECT_GT(count, 1000u);      // the lines of what was read first
    EXPECT_LT(count, lines / 2);  // but not those of the file as it was
    EXPECT_STREQ(first, "line 0");
}
