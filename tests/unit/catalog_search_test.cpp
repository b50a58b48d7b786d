#include "search/catalog_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "label/label_defaults.h"
#include "search/catalog_file_search.h"
#include "search/search_hits.h"
#include "tests/unit/temp_dir.h"

using namespace std::string_literals;

#include "tests/unit/sample_entries.h"

namespace {

std::vector<std::string> Hits(const EntryList& results) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < results.Count(); ++i) {
        std::string r = results.Get(i);
        for (char& c : r)
            if (c == '\x01') c = '|';
        out.push_back(r);
    }
    return out;
}

std::vector<std::string> Search(const TDatentraegerList& catalog, const char* text, bool files, bool dirs) {
    CatalogSearch search({text, files, dirs});
    EntryList results;
    int32_t n = search.Run(catalog, results);
    EXPECT_EQ(n, results.Count());
    return Hits(results);
}

TDatentraegerList& SampleCatalog() {
    static TDatentraegerList catalog;
    if (catalog.Count() == 0) {
        AddSampleDisc(catalog, "Work",
                      SampleEntries({"0 1 data", "1 1 images", "2 0 Beach.jpg", "1 1 DOC", "2 0 NOTES.DOC",
                                     "1 0 README.TXT", "0 1 TEXT", "1 0 MANUAL.DOC", "0 0 Readme.doc"}));
    }
    return catalog;
}

// The hits of loading the catalogue file and searching it, and of searching
// the file as it streams by; the two must always agree.
struct BothHits {
    std::vector<std::string> loaded;
    std::vector<std::string> streamed;
    int32_t streamedCount = 0;
};

// The fields joined into one record.
std::string Record(std::initializer_list<std::string> fields) {
    std::string record;
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) record += '\x01';
        first = false;
        record += field;
    }
    return record;
}

BothHits SearchBothWays(const std::string& path, const char* text, bool files, bool dirs) {
    BothHits both;
    TDatentraegerList catalog;
    // A file that is no catalogue at all is refused both ways.
    const bool isCatalog = catalog.Load(path, LabelDefaults()) == 0;
    CatalogSearch loaded({text, files, dirs});
    EntryList expected;
    loaded.Run(catalog, expected);
    both.loaded = Hits(expected);
    CatalogSearch streamed({text, files, dirs});
    EntryList results;
    int32_t found = SearchCatalogFile(path, streamed, results);
    EXPECT_EQ(found, isCatalog ? results.Count() : -1);
    both.streamed = Hits(results);
    both.streamedCount = found;
    return both;
}

}  // namespace

TEST(CatalogSearch, FileNamesInAnyCaseWithTheirFolders) {
    CatalogSearch search({"READ", true, false});
    EXPECT_STREQ(search.Text(), "read");
    // A NUL ends the text, as it ends every name searched.
    CatalogSearch cut({std::string("READ\0xyz", 8), true, false});
    EntryList found;
    cut.Run(SampleCatalog(), found);
    EXPECT_EQ(Hits(found), (std::vector<std::string>{"Work|readme.txt|/data", "Work|readme.doc|"}));
    EXPECT_EQ(Search(SampleCatalog(), "READ", true, false),
              (std::vector<std::string>{"Work|readme.txt|/data", "Work|readme.doc|"}));
    // A file below subdirectories keeps the path of the folder that holds it.
    EXPECT_EQ(Search(SampleCatalog(), "beach", true, false),
              (std::vector<std::string>{"Work|beach.jpg|/data/images"}));
}

TEST(CatalogSearch, BothOptionsNeedTheTextInTheFolderToo) {
    EXPECT_EQ(Search(SampleCatalog(), "doc", true, true),
              (std::vector<std::string>{"Work||/data/doc", "Work|notes.doc|/data/doc"}));
    EXPECT_EQ(Search(SampleCatalog(), "IMAGES", false, true),
              (std::vector<std::string>{"Work||/data/images"}));
    EXPECT_EQ(Search(SampleCatalog(), "t", false, true),
              (std::vector<std::string>{"Work||/data", "Work||/text"}));
    EXPECT_TRUE(Search(SampleCatalog(), "doc", false, false).empty());
    EXPECT_TRUE(Search(SampleCatalog(), "nothing", true, true).empty());
}

TEST(CatalogSearch, TextIsCutToCharactersAndFoldsEveryLetter) {
    CatalogSearch search({"ÄXYZ-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", true, false});
    EXPECT_STREQ(search.Text(), "äxyz-abcdefghijklmnopqrstuvwxy");
    TDatentraegerList catalog;
    AddSampleDisc(catalog, "D",
                  SampleEntries({"0 1 Музыка", "1 0 Кино_Группа_крови.mp3", "1 0 ΣΟΦΙΑ.txt", "0 0 ÄRGER.TXT",
                                 "0 0 ärger.txt", "0 0 Plain.txt"}));
    // Hits show names with ASCII letters in lower case, as always.
    const std::vector<std::string> aerger = {"D|Ärger.txt|", "D|ärger.txt|"};
    EXPECT_EQ(Search(catalog, "Ärger", true, false), aerger);
    EXPECT_EQ(Search(catalog, "ÄRGER", true, false), aerger);
    EXPECT_EQ(Search(catalog, "кино", true, false),
              (std::vector<std::string>{"D|Кино_Группа_крови.mp3|/Музыка"}));
    EXPECT_EQ(Search(catalog, "σοφία", true, false), (std::vector<std::string>{"D|ΣΟΦΙΑ.txt|/Музыка"}));
    EXPECT_EQ(Search(catalog, "МУЗЫКА", false, true), (std::vector<std::string>{"D||/Музыка"}));
    EXPECT_EQ(Search(catalog, ".MP3", true, false),
              (std::vector<std::string>{"D|Кино_Группа_крови.mp3|/Музыка"}));
    EXPECT_TRUE(Search(catalog, "кимо", true, false).empty());
}

// Records a hand-edited file may hold are read field by field like anywhere
// else: a missing field stands for field 1, numbers skip leading blanks.
TEST(CatalogSearch, OddRecordsReadByTheFieldRules) {
    struct Case {
        const char* what;
        std::vector<std::string> records;
        const char* text;
        bool dirs;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        {"a directory record of two fields is named by its depth",
         {"0\x01"
          "1",
          "1\x01"
          "0\x01x.txt"},
         "x.txt",
         false,
         {"D|x.txt|/0"}},
        {"blanks before the depth",
         {"0\x01"
          "1\x01"
          "a",
          "\v1\x01"
          "1\x01"
          "b",
          "\f2\x01"
          "0\x01y.txt"},
         "y",
         false,
         {"D|y.txt|/a/b"}},
        {"a separator in the search text matches nothing",
         {"0\x01"
          "0\x01name\x01"
          "1",
          "0\x01"
          "1\x01"
          "dir"},
         "\x01",
         false,
         {}},
    };
    for (const Case& c : cases) {
        auto entries = std::make_shared<EntryList>();
        for (const std::string& r : c.records) entries->Add(r);
        TDatentraegerList catalog;
        AddSampleDisc(catalog, "D", entries);
        EXPECT_EQ(Search(catalog, c.text, true, c.dirs), c.hits) << c.what;
    }
}

TEST(CatalogSearch, DiscsInSlotOrderSkippingRemovedOnes) {
    TDatentraegerList catalog;
    AddSampleDisc(catalog, "One", SampleEntries({"0 0 a.txt"}));
    AddSampleDisc(catalog, "Gone", SampleEntries({"0 0 a.txt"}));
    AddSampleDisc(catalog, "Bare", nullptr);
    AddSampleDisc(catalog, "Two", SampleEntries({"0 1 a", "1 0 a.txt"}));
    catalog.ReleaseDisc(1);
    CatalogSearch search({"a.txt", true, false});
    EntryList results;
    std::vector<std::string> seen;
    EXPECT_EQ(search.Run(catalog, results, [&](const char* name) { seen.push_back(name); }), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"One", "Bare", "Two"}));
    EXPECT_EQ(Hits(results), (std::vector<std::string>{"One|a.txt|", "Two|a.txt|/a"}));

    TDatentraegerList empty;
    EntryList none;
    EXPECT_EQ(search.Run(empty, none), 0);
}

TEST(CatalogSearch, FileSearchGivesWhatLoadingGives) {
    TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    const std::string sep = "\x01";
    std::string longName(3000, 'x');
    std::string hugeLine(3u << 20, 'y');  // longer than any read buffer
    std::string filler;                   // records that fill the first block
    while (filler.size() < (64u << 10)) filler += Record({"0", "0", "filler"}) + "\n";
    struct Case {
        const char* what;
        std::string text;
        int fileHits;
    };
    const std::vector<Case> cases = {
        {"CRLF and LF lines, an empty disc line, a long disc name",
         "Tembroline1.1\r\nAlpha" + sep +
             "d\r\n\nA-very-long-disc-name-of-more-than-thirty-characters\n"
             "EndOfSection\r\n0" +
             sep + "1" + sep + "Data\r\n1" + sep + "0" + sep + "readme.TXT" + sep +
             "1\n"
             "EndOfSection\n0" +
             sep + "0" + sep + "read" + longName + "\r\nEndOfSection\r\n0" + sep + "0" + sep +
             "Readme\nEndOfSection\n",
         3},
        {"a truncated file and a last line without its end",
         "magic\nOne\nTwo\nThree\nEndOfSection\n0" + sep + "1" + sep + "ReadDir\n0" + sep + "0" + sep +
             "README\nEndOfSection\n1" + sep + "0" + sep + "readme",
         2},
        {"a line longer than the buffer",
         "m\nDisc\nEndOfSection\n0" + sep + "0" + sep + "read" + hugeLine + "\n0" + sep + "0" + sep +
             "after.read\nEndOfSection\n",
         2},
        {"no disc section end: every line is a disc", "m\nDisc\n0" + sep + "0" + sep + "read\n", 0},
        {"lines longer than the buffer: a CR where one is cut, a NUL early in the other",
         "m\nDisc\nEndOfSection\n0" + sep + "0" + sep + "read" + std::string(2039, 'y') + "\r" + hugeLine +
             "\n0" + sep + "0" + sep + "read\0"s + hugeLine + "\nEndOfSection\n",
         2},
        {"a NUL in the first block: no catalogue",
         "m\nA\nB\0ignored\nEndOfSection\0tail\n0"s + sep + "0" + sep + "read.me\nEndOfSection\n", -1},
        {"an embedded NUL past the first block ends the text of a line, after its CR is dropped",
         "m\nA\nB\nEndOfSection\n" + filler + "0"s + sep + "0" + sep + "read.me\0\r\n0"s + sep + "0" + sep +
             "x\0read\nEndOfSection\r\n0"s + sep + "0" + sep + "README\0"s + sep + "x\nEndOfSection\0\n"s,
         2},
    };
    for (const Case& c : cases) {
        const std::string path = dir.path() + "/c.cat";
        std::ofstream(path, std::ios::binary) << c.text;
        for (bool dirs : {false, true}) {
            BothHits both = SearchBothWays(path, "read", true, dirs);
            EXPECT_EQ(both.streamed, both.loaded) << c.what;
            if (!dirs) {
                EXPECT_EQ(both.streamedCount, c.fileHits) << c.what;
            }
        }
    }
    CatalogSearch search({"read", true, false});
    EntryList results;
    EXPECT_EQ(SearchCatalogFile(dir.path() + "/missing.cat", search, results), -1);
    unsetenv("XDG_CONFIG_HOME");
}

// Cases where a pass over raw bytes could go wrong, each with the hits it
// must give, the same as loading gives: stored Windows-1252 and reference
// names against UTF-8 texts, '&' in the text, hits in the first record and
// in a last line without its LF, LF and CRLF files.
TEST(CatalogSearch, FileSearchOfTrickyNamesGivesTheWindowsHits) {
    TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    std::string filler;  // plain records past the first blocks
    for (int i = 0; i < 40; ++i)
        filler += Record({"1", "0", "photo" + std::to_string(i) + ".jpg", "1"}) + "\n";
    struct Case {
        const char* what;
        std::string records;  // of the one disc "D", each line ended by LF
        const char* text;
        bool dirs;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        {"a Windows-1252 name by an upper-case UTF-8 text",
         filler + Record({"0", "1", "Lettres"}) + "\n" + Record({"1", "0", "R\xC9SUM\xC9.txt"}) + "\n" +
             filler,
         "RÉSUMÉ",
         false,
         {"D|rÉsumÉ.txt|/lettres"}},
        {"a name stored as references by a lower-case text",
         filler + Record({"0", "0", "&#1050;&#1080;&#1085;&#1086;.mp3"}) + "\n" + filler,
         "кино",
         false,
         {"D|Кино.mp3|"}},
        {"'&' in the text, stored as it is and as a reference",
         filler + Record({"0", "0", "Tom&Jerry"}) + "\n" + Record({"0", "0", "tom&#38;#1050;"}) + "\n" +
             filler,
         "m&",
         false,
         {"D|tom&jerry|", "D|tom&#1050;|"}},
        {"a folder stored as a reference, its file by an ASCII text",
         filler + Record({"0", "1", "&#1078;uro"}) + "\n" + filler + Record({"1", "0", "rate.txt"}) + "\n",
         "rate",
         false,
         {"D|rate.txt|/жuro"}},
        {"the text in the first record",
         Record({"0", "0", "first.txt"}) + "\n" + filler,
         "first",
         false,
         {"D|first.txt|"}},
        {"the text in a last line without its LF",
         filler + Record({"0", "0", "last.txt"}),
         "last",
         false,
         {"D|last.txt|"}},
        {"folders on the way to the hit, with the folder search",
         filler + Record({"0", "1", "Abc"}) + "\n" + filler + Record({"1", "1", "xbcx"}) + "\n" +
             Record({"2", "0", "bc.txt"}) + "\n",
         "BC",
         true,
         {"D||/abc", "D||/abc/xbcx", "D|bc.txt|/abc/xbcx"}},
    };
    const std::string path = dir.path() + "/tricky.cat";
    for (const Case& c : cases) {
        for (const char* end : {"\n", "\r\n"}) {
            std::string records = c.records;
            for (size_t at = 0; (at = records.find('\n', at)) != std::string::npos; at += std::strlen(end))
                records.replace(at, 1, end);
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                << "Tembroline1.1" << end << "D" << end << "EndOfSection" << end << records;
            BothHits both = SearchBothWays(path, c.text, true, c.dirs);
            EXPECT_EQ(both.streamed, c.hits) << c.what << (end[0] == '\r' ? ", CRLF" : ", LF");
            EXPECT_EQ(both.loaded, c.hits) << c.what;
        }
    }
    unsetenv("XDG_CONFIG_HOME");
}

// The file is passed over in blocks of 64 bytes: whatever the offset of a
// line, of the text's first and last byte, and of the folder line the hit's
// path comes from, the hit is found with its folder.
TEST(CatalogSearch, FileSearchFindsTextsAcrossBlockEnds) {
    TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    const std::string path = dir.path() + "/blocks.cat";
    std::string after;
    for (int i = 0; i < 8; ++i)
        after += Record({"1", "0", "other" + std::to_string(i) + ".jpg", "1"}) + "\r\n";
    for (size_t shift = 0; shift < 140; ++shift) {
        const std::string records =
            Record({"0", "0", std::string(shift, 'f')}) + "\r\n" +
            Record({"0", "1", "Folder" + std::string(shift % 70, 'g')}) + "\r\n" +
            Record({"1", "0", "x" + std::string(shift % 3, 'y') + "NEEDLE.txt", "1"}) + "\r\n" + after +
            "EndOfSection\r\n";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "Tembroline1.1\r\nD\r\nEndOfSection\r\n"
                                                                << records;
        const std::string hit =
            "D|x" + std::string(shift % 3, 'y') + "needle.txt|/folder" + std::string(shift % 70, 'g');
        BothHits both = SearchBothWays(path, "needle", true, false);
        ASSERT_EQ(both.streamed, std::vector<std::string>{hit}) << "shift " << shift;
        ASSERT_EQ(both.loaded, both.streamed);
    }
    unsetenv("XDG_CONFIG_HOME");
}

// The text in the last record of a file whose end is cut anywhere: no line
// end, LF, CR LF or a lone CR after it, the record ending at its name or
// after more fields, the last line at every place in its block and in the
// short tail read line by line. Each is found once, as loading finds it.
TEST(CatalogSearch, FileSearchFindsTextsAtTheEndOfTheFile) {
    TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    const std::string path = dir.path() + "/end.cat";
    struct Case {
        const char* name;  // as stored
        const char* text;
    };
    const Case cases[] = {
        {"xNEEDLE", "needle"},
        {"xNeEdLe", "NEEDLE"},
        {"x\xC4pfel", "\xC3\xA4pfel"},   // a byte of Windows-1252 and its UTF-8 text
        {"x&#1050;ino", "\xD0\xBAINO"},  // a reference and the letter it stands for
        {"photo_E", "e"},
        {"xNE", "ne"},
    };
    for (const Case& c : cases) {
        for (const char* fields : {"",
                                   "\x01"
                                   "12"}) {
            for (const char* end : {"", "\n", "\r\n", "\r"}) {
                for (size_t shift = 0; shift < 140; shift += 3) {
                    const std::string records = Record({"0", "1", "Top"}) + "\r\n" +
                                                Record({"1", "0", "f" + std::string(shift, 'g'), "1"}) +
                                                "\r\n" + Record({"1", "0", "photo.jpg", "2"}) + "\r\n" +
                                                Record({"1", "0", c.name}) + fields + end;
                    std::ofstream(path, std::ios::binary | std::ios::trunc)
                        << "Tembroline1.1\r\nD\r\nEndOfSection\r\n"
                        << records;
                    BothHits both = SearchBothWays(path, c.text, true, false);
                    ASSERT_EQ(both.streamed.size(), 1u) << c.name << ", end " << end << ", shift " << shift;
                    ASSERT_EQ(both.loaded, both.streamed) << c.name << ", shift " << shift;
                }
            }
        }
    }
    unsetenv("XDG_CONFIG_HOME");
}

// Large files of plain records, the way a scan writes them, with odd lines
// put in here and there: the file search passes over whole blocks of plain
// file records and must still give exactly what loading gives.
TEST(CatalogSearch, FileSearchAgreesWithLoadingOnLargeFiles) {
    TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    const std::string sep = "\x01";
    const std::vector<std::string> odd = {
        "EndOfSection",
        "",
        "\r",
        Record({"2", "0", "Read\0me"s}),
        Record({"1\0"s, "0", "cut to a folder"}),
        Record({"2", "0", "Rea\rdme"}),
        Record({" 1", "1", "Spaced"}),
        Record({"1", "01", "ZeroOne"}),
        "1",
        Record({"5", "1", "Jumped"}),
        Record({"2", "0", std::string(2100, 'r') + "readme"}),
        Record({"123", "0", "readme.deep"}),
        Record({"2", "2", "readme.kind2"}),
        // Stored forms the reader decodes: Windows-1252 and decimal references.
        Record({"2", "0", std::string("R\xC9") + "ADME.txt"}),
        Record({"2", "0", "read&#8364;me"}),
        Record({"3", "1", "&#228;readers"}),
        Record({"2", "0", "&amp;read"}),
    };
    std::mt19937 random(20261225);
    const std::string path = dir.path() + "/large.cat";
    for (int round = 0; round < 40; ++round) {
        const int discs = 1 + static_cast<int>(random() % 3);
        std::string text = "Tembroline1.1\r\n";
        for (int d = 0; d < discs; ++d) text += "Disc" + std::to_string(d) + sep + "x\r\n";
        text += "EndOfSection\r\n";
        const char* end = round % 3 ? "\r\n" : "\n";
        for (int d = 0; d < discs; ++d) {
            const int lines = 200 + static_cast<int>(random() % 2000);
            int depth = 0;
            for (int line = 0; line < lines; ++line) {
                const unsigned pick = random() % 100;
                if (pick < 2) {
                    // A NUL in the first block would make it no catalogue.
                    const std::string& line = odd[random() % odd.size()];
                    text += line.find('\0') == std::string::npos || text.size() > (70u << 10) ? line : "1";
                } else if (pick < 12) {
                    depth = static_cast<int>(random() % (depth + 1));
                    text += Record(
                        {std::to_string(depth), "1", (pick % 2 ? "Read" : "Folder") + std::to_string(line)});
                    ++depth;
                } else {
                    const unsigned name = random() % 50;
                    const std::string file = name == 0   ? "README.TXT"
                                             : name == 1 ? "ar"
                                                         : "photo" + std::to_string(line);
                    text += Record({std::to_string(depth), "0", file, std::to_string(random() % 5000),
                                    "20240101", "120000", "A"});
                }
                text += end;
            }
            if (round % 7 != 6 || d + 1 < discs) text += "EndOfSection"s + end;
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        for (const char* search : {"read", "r", "", "ea", "readme.txt", "\xC4", "\xC3\xA4r", "&re", "#82"}) {
            for (int flags = 1; flags <= 3; ++flags) {
                BothHits both = SearchBothWays(path, search, flags & 1, flags & 2);
                ASSERT_EQ(both.streamed, both.loaded) << "round " << round << ", text " << search;
                ASSERT_EQ(both.streamedCount, static_cast<int32_t>(both.loaded.size()));
            }
        }
    }
    unsetenv("XDG_CONFIG_HOME");
}

// A file cut while it is searched ends the search with a problem, never with
// a crash, whether the cut takes whole pages or only part of the last one.
TEST(CatalogSearch, FileCutWhileSearchedIsReported) {
    TempDir dir;
    const std::string path = dir.path() + "/cut.cat";
    const std::string sep = "\x01";
    std::string text = "Tembroline1.1\r\nOne" + sep + "x\r\nTwo" + sep + "x\r\nEndOfSection\r\n";
    std::string records;
    for (int i = 0; i < 20000; ++i) records += Record({"0", "0", "readme" + std::to_string(i)}) + "\r\n";
    text += records + "EndOfSection\r\n" + records + "EndOfSection\r\n";
    for (off_t cut : {off_t(0), static_cast<off_t>(text.size() - 10)}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        CatalogSearch search({"readme", true, false});
        EntryList results;
        std::string problem;
        SearchHitList hits(results);
        const int32_t found = SearchCatalogFile(
            path, search, hits,
            [&](const char* disc) {
                if (std::string(disc) == "Two") {
                    ASSERT_EQ(truncate(path.c_str(), cut), 0);
                }
            },
            &problem);
        EXPECT_EQ(found, -1) << cut;
        EXPECT_NE(problem.find("changed while it was read"), std::string::npos) << problem;
    }
}

// Catalogue files pieced together from the bytes and lines that matter to a
// reader: line ends, NUL, separators, section ends, lines at and beyond the
// length limits. Whatever the file, both ways of searching give the same.
TEST(CatalogSearch, FileSearchAgreesWithLoadingOnOddFiles) {
    TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    const std::vector<std::string> pieces = {
        "EndOfSection",
        "EndOfSection",
        "\n",
        "\n",
        "\r\n",
        "\r",
        "\0"s,
        "\x01",
        "\x01",
        "0",
        "1",
        "2",
        "12",
        " ",
        "\v1",
        "read",
        "READ",
        "x",
        std::string(254, 'r'),
        std::string(255, 'e'),
        std::string(2046, 'a'),
        std::string(2047, 'd'),
        std::string(2048, 'R'),
        // Plain records, so that whole blocks of them are passed over.
        Record({"1", "0", "Photo.jpg", "12", "20240101", "120000", "A"}),
        Record({"2", "0", "readme.txt", "1", "20240101"}),
        Record({"12", "0", "Deep.file", "7"}),
        Record({"3", "1", "Folder"}),
        Record({"11", "1", "Reader"}),
        Record({"0", "1", ""}),
        std::string("R\xE9") + "ad&#8364;",
        "&#",
    };
    std::mt19937 random(20240611);
    const std::string path = dir.path() + "/odd.cat";
    for (int round = 0; round < 300; ++round) {
        std::string text = round % 2 ? "Tembroline1.1\r\n" : "";
        const int lines = 1 + static_cast<int>(random() % 40);
        for (int line = 0; line < lines; ++line) {
            const int count = 1 + static_cast<int>(random() % 6);
            for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
            if (random() % 8) text += random() % 2 ? "\n" : "\r\n";
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        for (const char* search : {"read", "1", "e"}) {
            for (int flags = 1; flags <= 3; ++flags) {
                BothHits both = SearchBothWays(path, search, flags & 1, flags & 2);
                ASSERT_EQ(both.streamed, both.loaded) << "round " << round << ", text " << search;
            }
        }
    }
    unsetenv("XDG_CONFIG_HOME");
}
