#include "search/search_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "search/catalog_search.h"
#include "search/search_settings.h"
#include "tests/unit/sample_entries.h"

namespace {

std::vector<std::string> Rows(const EntryList& results) {
    std::vector<std::string> rows;
    for (int32_t i = 0; i < results.Count(); ++i) {
        const char* r = results.Get(i);
        rows.push_back(SearchRun::ResultCellText(r, 0) + "|" + SearchRun::ResultCellText(r, 1) + "|" +
                       SearchRun::ResultCellText(r, 2));
    }
    return rows;
}

using Strings = std::vector<std::string>;

void Catalog(TDatentraegerList& catalog) {
    AddSampleDisc(catalog, "Disc A",
                  SampleEntries({"0 1 DOC", "1 1 Old", "2 0 old.doc", "1 0 NOTES.DOC", "0 1 TEXT",
                                 "1 0 MANUAL.DOC", "0 0 README.TXT", "0 0 Readme.doc"}));
    AddSampleDisc(catalog, "Gone", SampleEntries({"0 0 readme"}));
    catalog.ReleaseDisc(1);
    AddSampleDisc(catalog, "Empty", nullptr);
    AddSampleDisc(catalog, "Disc B", SampleEntries({"0 1 backup", "1 0 readme.1st"}));
}

}  // namespace

TEST(SearchRunTest, SlicedRunFindsWhatOneRunFinds) {
    TDatentraegerList catalog;
    Catalog(catalog);
    for (bool files : {false, true}) {
        for (bool dirs : {false, true}) {
            for (const char* text : {"READ", "doc", "", "zzz"}) {
                SCOPED_TRACE(std::string(text) + (files ? " files" : "") + (dirs ? " dirs" : ""));
                EntryList whole;
                CatalogSearch search({text, files, dirs});
                search.Run(catalog, whole);
                for (int64_t slice : {1, 3, 1000}) {
                    SearchRun run(catalog, {text, files, dirs});
                    EntryList results;
                    int steps = 0;
                    while (run.Step(results, slice)) ++steps;
                    EXPECT_LT(steps, 100);
                    EXPECT_TRUE(run.Done());
                    EXPECT_EQ(Rows(results), Rows(whole));
                    EXPECT_EQ(run.StatusText(), std::to_string(results.Count()) + " entries found");
                }
            }
        }
    }
}

TEST(SearchRunTest, HitsAndStatusTexts) {
    TDatentraegerList catalog;
    Catalog(catalog);
    SearchRun read(catalog, {"READ", true, false});
    EXPECT_STREQ(read.Text(), "read");
    EXPECT_EQ(read.StatusText(), "Searching in disc 'Disc A' ...");
    EntryList results;
    while (read.Step(results, 1)) {
    }
    EXPECT_EQ(Rows(results),
              (Strings{"Disc A|readme.txt|", "Disc A|readme.doc|", "Disc B|readme.1st|/backup"}));
    EXPECT_EQ(read.StatusText(), "3 entries found");

    SearchRun doc(catalog, {"doc", true, true});
    EntryList docHits;
    while (doc.Step(docHits, 2)) {
    }
    // NOTES.DOC lies in DOC, MANUAL.DOC in TEXT; directories named with doc are hits too.
    EXPECT_EQ(Rows(docHits), (Strings{"Disc A||/doc", "Disc A|old.doc|/doc/old", "Disc A|notes.doc|/doc"}));

    TDatentraegerList none;
    SearchRun nothing(none, {"x", true, false});
    EntryList empty;
    EXPECT_FALSE(nothing.Step(empty, 10));
    EXPECT_EQ(nothing.StatusText(), "0 entries found");
}

TEST(SearchRunTest, RunKeepsTheEntriesOfDiscsRemovedMeanwhile) {
    auto catalog = std::make_unique<TDatentraegerList>();
    AddSampleDisc(*catalog, "A", SampleEntries({"0 0 one.txt", "0 0 two.txt"}));
    SearchRun run(*catalog, {"txt", true, false});
    catalog.reset();
    EntryList results;
    while (run.Step(results, 1)) {
    }
    EXPECT_EQ(results.Count(), 2);
}

TEST(SearchRunTest, DiscNameCellIsCut) {
    std::string record = std::string(31, 'n') +
                         "\x01"
                         "f\x01"
                         "/p";
    EXPECT_EQ(SearchRun::ResultCellText(record.c_str(), 0), std::string(30, 'n'));
    EXPECT_EQ(SearchRun::ResultCellText(record.c_str(), 2), "/p");
    EXPECT_EQ(SearchRun::ResultCellText(nullptr, 0), "");

    // Characters are cut, not bytes: a name of 31 umlauts keeps 30 whole ones.
    std::string umlauts;
    for (int i = 0; i < 31; ++i) umlauts += "\xC3\xA4";
    const std::string wide = umlauts + "\x01" + "f\x01" + "/p";
    EXPECT_EQ(SearchRun::ResultCellText(wide.c_str(), 0), umlauts.substr(0, 60));
}

TEST(SearchSettingsTest, AcceptSearchText) {
    SearchSettings settings;
    EXPECT_FALSE(AcceptSearchText(settings, ""));
    EXPECT_TRUE(settings.History.empty());
    EXPECT_TRUE(AcceptSearchText(settings, "zeta"));
    EXPECT_TRUE(AcceptSearchText(settings, "Alpha"));
    EXPECT_TRUE(AcceptSearchText(settings, "beta"));
    EXPECT_TRUE(AcceptSearchText(settings, "zeta"));
    EXPECT_EQ(settings.History, (Strings{"Alpha", "beta", "zeta", "zeta"}));
    EXPECT_EQ(settings.Selection, "zeta");
    EXPECT_TRUE(AcceptSearchText(settings, std::string(40, 'x')));
    EXPECT_EQ(settings.Selection, std::string(30, 'x'));
    settings.FileNames = false;
    EXPECT_FALSE(AcceptSearchText(settings, "off"));  // kept in the history all the same
    EXPECT_EQ(settings.History.size(), 6u);
    settings.DirectoryNames = true;
    EXPECT_TRUE(AcceptSearchText(settings, "dirs"));
}
