#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "tests/unit/temp_dir.h"
#include "ui/catalog_file_search.h"
#include "ui/catalog_search.h"

namespace {

// Records written as "depth kind name" with blanks for the separators.
std::shared_ptr<EntryList> Entries(std::initializer_list<const char*> records) {
    auto list = std::make_shared<EntryList>();
    for (const char* r : records) {
        std::string record = r;
        for (char& c : record)
            if (c == ' ') c = '\x01';
        list->Add(record +
                  "\x01"
                  "1\x01"
                  "20000101\x01"
                  "120000\x01");
    }
    return list;
}

void AddDisc(TDatentraegerList& catalog, const char* name, std::shared_ptr<EntryList> entries) {
    SDatentraegerData disc;
    std::snprintf(disc.Name, sizeof disc.Name, "%s", name);
    disc.Entries = std::move(entries);
    catalog.AddDisc(disc);
}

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
    CatalogSearch search(text, files, dirs);
    EntryList results;
    int32_t n = search.Run(catalog, results);
    EXPECT_EQ(n, results.Count());
    return Hits(results);
}

TDatentraegerList& SampleCatalog() {
    static TDatentraegerList catalog;
    if (catalog.Count() == 0) {
        AddDisc(catalog, "Work",
                Entries({"0 1 data", "1 1 images", "2 0 Beach.jpg", "1 1 DOC", "2 0 NOTES.DOC",
                         "1 0 README.TXT", "0 1 TEXT", "1 0 MANUAL.DOC", "0 0 Readme.doc"}));
    }
    return catalog;
}

}  // namespace

TEST(CatalogSearch, FileNamesInAnyCaseWithTheirFolders) {
    CatalogSearch search("READ", true, false);
    EXPECT_STREQ(search.Text(), "read");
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

TEST(CatalogSearch, TextIsCutAndFoldsOnlyAsciiLetters) {
    CatalogSearch search("\xC4XYZ-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", true, false);
    EXPECT_STREQ(search.Text(), "\xC4xyz-abcdefghijklmnopqrstuvwxy");
    TDatentraegerList catalog;
    AddDisc(catalog, "D", Entries({"0 0 \xC4RGER.TXT", "0 0 \xE4rger.txt"}));
    EXPECT_EQ(Search(catalog, "\xC4rger", true, false), (std::vector<std::string>{"D|\xC4rger.txt|"}));
}

TEST(CatalogSearch, DiscsInSlotOrderSkippingRemovedOnes) {
    TDatentraegerList catalog;
    AddDisc(catalog, "One", Entries({"0 0 a.txt"}));
    AddDisc(catalog, "Gone", Entries({"0 0 a.txt"}));
    AddDisc(catalog, "Bare", nullptr);
    AddDisc(catalog, "Two", Entries({"0 1 a", "1 0 a.txt"}));
    catalog.ReleaseDisc(1);
    CatalogSearch search("a.txt", true, false);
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
    };
    for (const Case& c : cases) {
        const std::string path = dir.path() + "/c.cat";
        std::ofstream(path, std::ios::binary) << c.text;
        TDatentraegerList catalog;
        ASSERT_EQ(catalog.Load(path), 0);
        for (bool dirs : {false, true}) {
            CatalogSearch loaded("read", true, dirs);
            EntryList expected;
            loaded.Run(catalog, expected);
            CatalogSearch streamed("read", true, dirs);
            EntryList results;
            int32_t found = SearchCatalogFile(path, streamed, results);
            EXPECT_EQ(found, results.Count()) << c.what;
            EXPECT_EQ(Hits(results), Hits(expected)) << c.what;
            if (!dirs) EXPECT_EQ(results.Count(), c.fileHits) << c.what;
        }
    }
    CatalogSearch search("read", true, false);
    EntryList results;
    EXPECT_EQ(SearchCatalogFile(dir.path() + "/missing.cat", search, results), -1);
    unsetenv("XDG_CONFIG_HOME");
}
