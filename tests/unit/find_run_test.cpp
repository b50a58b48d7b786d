#include "search/find_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "search/find_catalog.h"
#include "search/find_hit_text.h"
#include "search/find_query.h"
#include "search/name_index.h"
#include "search/name_index_cache.h"
#include "tests/unit/sample_entries.h"

namespace {

using Strings = std::vector<std::string>;

std::shared_ptr<const FindCatalog> MusicCatalog(NameIndexCache& cache) {
    TDatentraegerList catalog;
    AddSampleDisc(
        catalog, "Music 2003",
        FieldEntries({"0|1|Albums", "1|1|Rock", "2|0|Song.MP3|4000|20030115", "2|0|live.flac|700000|20030620",
                      "1|0|cover.jpg|80|20021231", "0|1|Docs", "1|0|read me.txt|2|20050601",
                      "0|0|README|1|20051231", "0|0|setup.exe|716802|20040229"}));
    AddSampleDisc(catalog, "Gone", FieldEntries({"0|0|song.mp3|1|20030101"}));
    catalog.ReleaseDisc(1);
    AddSampleDisc(catalog, "Backup",
                  FieldEntries({"0|1|music", "1|0|old song.mp3|10241|20010101", "0|0|Ärger.txt|1|20010101"}));
    return std::make_shared<FindCatalog>("music.cat", catalog, cache);
}

// Each hit as "disc|folder|name".
Strings Find(const FindRun::Catalogs& catalogs, const std::string& text, int threads = 2, int64_t limit = 0) {
    FindQuery query;
    std::string error;
    EXPECT_TRUE(FindQuery::Parse(text, query, error)) << error;
    FindRun run(query, catalogs);
    Strings hits;
    std::atomic<bool> cancel{false};
    run.Run(
        threads, cancel,
        [&](const std::vector<FindHit>& batch) {
            for (const FindHit& hit : batch)
                hits.push_back(FindHitText::Cell(catalogs, hit, FindHitText::Disc) + "|" +
                               FindHitText::Cell(catalogs, hit, FindHitText::Folder) + "|" +
                               FindHitText::Cell(catalogs, hit, FindHitText::Name));
            return true;
        },
        limit);
    return hits;
}

}  // namespace

TEST(FindRunTest, QueriesFindTheirEntriesInCatalogueDiscAndEntryOrder) {
    NameIndexCache cache;
    FindRun::Catalogs catalogs{MusicCatalog(cache)};
    const std::string song = "Music 2003|/Albums/Rock|Song.MP3";
    const std::string live = "Music 2003|/Albums/Rock|live.flac";
    const std::string old = "Backup|/music|old song.mp3";
    const struct {
        const char* query;
        Strings hits;
    } kCases[] = {
        {"song", {song, old}},
        {"SONG mp3", {song, old}},
        {"song -old", {song}},
        {"\"old song\"", {old}},
        {"\"d s\"", {old}},
        {"s*.mp3", {song}},
        {"*.mp3", {song, old}},
        {"re?dme", {"Music 2003|/|README"}},
        {"\"re?dme\"", {}},
        {"ext:mp3,.FLAC", {song, live, old}},
        {"ext:txt -disc:backup", {"Music 2003|/Docs|read me.txt"}},
        {"size:>700M", {"Music 2003|/|setup.exe"}},
        {"size:>=700M", {"Music 2003|/|setup.exe"}},
        {"size:1M..10M", {song, old}},
        {"size:<1K", {"Music 2003|/|README", "Backup|/|Ärger.txt"}},
        {"size:<=1K", {"Music 2003|/Docs|read me.txt", "Music 2003|/|README", "Backup|/|Ärger.txt"}},
        {"date:2003", {song, live}},
        {"date:2003-01..2004-02 file:", {song, live, "Music 2003|/|setup.exe"}},
        {"date:<2003-01-15 mp3", {old}},
        {"date:>2005-06-01", {"Music 2003|/|README"}},
        {"disc:music o",
         {"Music 2003|/Albums|Rock", song, "Music 2003|/Albums|cover.jpg", "Music 2003|/|Docs"}},
        {"disc:b*p", {"Backup|/|music", old, "Backup|/|Ärger.txt"}},
        {"dir: o", {"Music 2003|/Albums|Rock", "Music 2003|/|Docs"}},
        {"-file: music", {"Backup|/|music"}},
        {"file:music", {}},
        {"path:rock", {song, live}},
        {"path:/albums* -path:rock", {"Music 2003|/Albums|Rock", "Music 2003|/Albums|cover.jpg"}},

        {"path:/ disc:backup mp3", {old}},
        {"regex:^[rs].*\\.(mp3|txt)$", {song, "Music 2003|/Docs|read me.txt"}},
        {"regex:\"^old s\"", {old}},
        {"nothing", {}},
        {"", {}},
        {"   ", {}},
        {"foo:bar", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Find(catalogs, c.query), c.hits);
    }
}

TEST(FindRunTest, MalformedQueriesSayWhatIsWrong) {
    const struct {
        const char* query;
        const char* error;
    } kCases[] = {
        {"song \"old", "The quotation mark at character 6 is not closed."},
        {"path:\"a b", "The quotation mark at character 6 is not closed."},
        {"size:>700X", "\"size:>700X\" is not a size"},
        {"size:..", "\"size:..\" is not a size"},
        {"size:10M..1M", "\"size:10M..1M\" is not a size"},
        {"size:", "\"size:\" at character 1 needs a value"},
        {"date:2003-13", "\"date:2003-13\" is not a date"},
        {"date:03", "\"date:03\" is not a date"},
        {"ext:,", "\"ext:\" at character 1 needs a value"},
        {"a regex:(",
         "The regular expression \"(\" is not valid: missing closing parenthesis at character 2."},
        {"file: dir:", "\"file:\" and \"dir:\" exclude each other."},
        {"disc:", "needs a value"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.query);
        FindQuery query;
        std::string error;
        EXPECT_FALSE(FindQuery::Parse(c.query, query, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(FindRunTest, ManyCataloguesKeepTheirOrderOnEveryThreadCountAndStopAtTheLimit) {
    NameIndexCache cache;
    // Enough entries for many pieces of work per disc.
    auto big = std::make_shared<EntryList>();
    for (int i = 0; i < 50000; ++i)
        big->Add(
            "0\x01"
            "0\x01"
            "file" +
            std::to_string(i) + (i % 7 ? ".dat" : ".hit") +
            "\x01"
            "1\x01"
            "20000101\x01"
            "120000\x01");
    std::vector<std::shared_ptr<const FindCatalog>> catalogs;
    for (const char* name : {"a.cat", "b.cat", "c.cat"}) {
        TDatentraegerList catalog;
        AddSampleDisc(catalog, "One", big);
        AddSampleDisc(catalog, "Two", big);
        catalogs.push_back(std::make_shared<FindCatalog>(name, catalog, cache));
    }
    Strings single = Find(catalogs, "hit", 1);
    ASSERT_EQ(single.size(), 3u * 2u * 7143u);
    EXPECT_EQ(single.front(), "One|/|file0.hit");
    EXPECT_EQ(single.back(), "Two|/|file49994.hit");
    EXPECT_EQ(Find(catalogs, "hit", 4), single);
    EXPECT_EQ(Find(catalogs, ".HIT", 3, 100), Strings(single.begin(), single.begin() + 100));

    FindQuery query;
    std::string error;
    ASSERT_TRUE(FindQuery::Parse("file", query, error));
    FindRun run(query, catalogs);
    std::atomic<bool> cancel{false};
    int64_t delivered = 0;
    FindRun::Summary summary = run.Run(2, cancel, [&](const std::vector<FindHit>& batch) {
        delivered += static_cast<int64_t>(batch.size());
        cancel = true;
        return true;
    });
    EXPECT_TRUE(summary.stopped);
    EXPECT_EQ(summary.hits, delivered);
    EXPECT_LT(delivered, 300000);
    summary = run.Run(2, cancel = false, [](const std::vector<FindHit>&) { return true; });
    EXPECT_EQ(summary.hits, 300000);
    EXPECT_EQ(summary.discs, 6);
    EXPECT_FALSE(summary.stopped);
}

TEST(FindRunTest, NameIndexGivesEachEntryItsFolderAndTheCacheBuildsOnce) {
    auto entries = FieldEntries({"0|1|A", "1|1|B", "2|0|x|1|20000101", "1|0|y|1|20000101", "0|0|z|1|20000101",
                                 "0|1|C", "3|0|skipped|1|20000101"});
    NameIndex names(*entries);
    ASSERT_EQ(names.Count(), 7);
    const bool kDirectories[] = {true, true, false, false, false, true, false};
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(names.IsDirectory(i), kDirectories[i]) << i;
    const int32_t kFolders[] = {-1, 0, 1, 0, -1, -1, -1};
    for (int32_t i = 0; i < 7; ++i) {
        int32_t slot = names.FolderSlotOf(i, entries->Get(i));
        EXPECT_EQ(slot < 0 ? -1 : names.DirectoryRecord(slot), kFolders[i]) << i;
    }
    EXPECT_LE(names.MemoryBytes(), sizeof(NameIndex) + 7 * 24u);

    NameIndexCache cache;
    std::shared_ptr<const EntryList> shared = entries;
    auto first = cache.IndexOf(shared);
    EXPECT_EQ(cache.IndexOf(shared), first);
    EXPECT_EQ(cache.IndexOf(nullptr), nullptr);
}
