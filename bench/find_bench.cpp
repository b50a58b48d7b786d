// Find as you type over ten catalogues of 1 000 000 entries each, against
// grep -c -F -i counting the same word in the same files (read from the page
// cache), in one run: the first 100 hits against a quarter of grep's time,
// a whole result of 1 000 000 hits against grep's time, both on two threads.
// Also the name index's memory per entry and the cost of building it right
// after a catalogue loads, against Load alone (at most 1.15x).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "platform/regular_file.h"
#include "search/find_catalog.h"
#include "search/find_query.h"
#include "search/find_run.h"
#include "search/name_index.h"
#include "search/name_index_cache.h"
#include "tests/unit/temp_dir.h"

namespace {

constexpr int kCatalogs = 10;
constexpr int kDiscs = 10;
constexpr int kEntriesPerDisc = 100000;
constexpr int kThreads = 2;
constexpr int kRepeats = 5;
constexpr int kLoadRepeats = 11;

const char* const kWords[] = {"Holiday", "Concert", "Backup", "Invoice",
                              "Summer",  "Report",  "Photo",  "Draft"};
const char* const kExtensions[] = {"jpg", "mp3", "pdf", "txt", "flac", "doc"};

// One disc shaped like a scanner's: a folder every 50 entries, the files of
// each folder after it. "Alpha" is in one name of ten, "Zebra" in one of a
// thousand.
std::shared_ptr<EntryList> MakeDisc(uint32_t seed) {
    auto list = std::make_shared<EntryList>();
    char record[200];
    uint32_t x = seed * 2654435761u + 7;
    for (int i = 0; i < kEntriesPerDisc; ++i) {
        x = x * 1664525u + 1013904223u;
        if (i % 50 == 0) {
            std::snprintf(record, sizeof record,
                          "0\x01"
                          "1\x01"
                          "%s %04u",
                          kWords[x % 8], (x >> 8) % 10000);
        } else {
            const char* tag = i % 10 == 3 ? "Alpha" : i % 1000 == 7 ? "Zebra" : kWords[(x >> 3) % 8];
            std::snprintf(record, sizeof record,
                          "1\x01"
                          "0\x01"
                          "%s_%s_%05u.%s\x01%u\x01"
                          "20%02u%02u%02u\x01"
                          "120000\x01"
                          "A",
                          kWords[x % 8], tag, (x >> 9) % 100000, kExtensions[(x >> 5) % 6],
                          (x >> 10) % 9000 + 1, (x >> 12) % 24, 1 + (x >> 16) % 12, 1 + (x >> 20) % 28);
        }
        list->Add(record);
    }
    return list;
}

double Seconds(const std::function<void()>& run) {
    auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// grep -c -F -i word over the files, its counts written to output. Not to
// /dev/null: grep sees that nobody reads its counts and stops at the first
// matching line of each file.
double GrepSeconds(const std::string& word, const std::vector<std::string>& files,
                   const std::string& output) {
    std::fflush(stdout);
    return Seconds([&] {
        pid_t child = fork();
        if (child == 0) {
            std::vector<const char*> args = {"grep", "-c", "-F", "-i", word.c_str()};
            for (const std::string& f : files) args.push_back(f.c_str());
            args.push_back(nullptr);
            if (!freopen(output.c_str(), "w", stdout)) _exit(127);
            execvp("grep", const_cast<char* const*>(args.data()));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // grep -c exits 0 with matches: anything else means it did not run.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "grep failed\n");
            std::exit(1);
        }
    });
}

struct Found {
    double seconds;
    int64_t hits;
};

Found FindSeconds(const std::string& text, const FindRun::Catalogs& catalogs, int64_t limit) {
    FindQuery query;
    std::string error;
    if (!FindQuery::Parse(text, query, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    Found found{0, 0};
    std::atomic<bool> cancel{false};
    found.seconds = Seconds([&] {
        FindRun run(query, catalogs);
        found.hits = run.Run(
                            kThreads, cancel, [](const std::vector<FindHit>&) { return true; }, limit)
                         .hits;
    });
    return found;
}

}  // namespace

int main() {
    TempDir dir;
    std::vector<std::string> files;
    std::printf("writing %d catalogues of %d entries...\n", kCatalogs, kDiscs * kEntriesPerDisc);
    for (int c = 0; c < kCatalogs; ++c) {
        TDatentraegerList catalog;
        for (int d = 0; d < kDiscs; ++d) {
            SDatentraegerData disc;
            disc.SetName("Disc " + std::to_string(d));
            disc.Entries = MakeDisc(static_cast<uint32_t>(c * kDiscs + d));
            catalog.AddDisc(disc);
        }
        files.push_back(dir.path() + "/catalog" + std::to_string(c) + ".cat");
        if (catalog.Save(files.back()) != 0) return 1;
    }

    // Load alone, then Load followed by building the indexes of every disc
    // on the same thread, and the building alone.
    std::vector<double> load, loadAndIndex, indexBuild;
    size_t indexBytes = 0;
    int64_t entries = 0;
    // In turns, one first and then the other, so that neither always pays
    // for what the machine does meanwhile.
    for (int r = 0; r < kLoadRepeats; ++r) {
        TDatentraegerList catalog;
        TDatentraegerList indexed;
        NameIndexCache cache;
        auto loadOnly = [&] { load.push_back(Seconds([&] { catalog.Load(files[0], LabelDefaults()); })); };
        auto loadIndexed = [&] {
            loadAndIndex.push_back(Seconds([&] {
                indexed.Load(files[0], LabelDefaults());
                cache.Prepare(indexed);
            }));
        };
        if (r % 2) {
            loadIndexed();
            loadOnly();
        } else {
            loadOnly();
            loadIndexed();
        }
        NameIndexCache direct;
        indexBuild.push_back(Seconds([&] { direct.Prepare(catalog); }));
        if (r == 0) {
            for (TDatentraegerList::ListedDisc listed : indexed.ListedDiscs()) {
                auto index = cache.IndexOf(listed.disc.Entries);
                indexBytes += index->MemoryBytes();
                entries += index->Count();
            }
        }
    }

    NameIndexCache cache;
    FindRun::Catalogs catalogs;
    for (const std::string& file : files) {
        std::string problem;
        catalogs.push_back(FindCatalog::Load(file, cache, problem));
        if (!catalogs.back()) return 1;
    }

    long long bytes = 0;
    for (const std::string& file : files) bytes += static_cast<long long>(IdentityOf(file).size);
    std::printf("catalogue files              %lld MB\n", bytes >> 20);
    std::vector<double> grepRare, grepCommon, first100, whole;
    int64_t rareHits = 0, commonHits = 0;
    const std::string counts = dir.path() + "/grep-counts.txt";
    GrepSeconds("zebra", files, counts);  // into the page cache
    for (int r = 0; r < kRepeats; ++r) {
        grepRare.push_back(GrepSeconds("zebra", files, counts));
        grepCommon.push_back(GrepSeconds("alpha", files, counts));
        Found rare = FindSeconds("zebra", catalogs, 100);
        Found common = FindSeconds("alpha", catalogs, 0);
        first100.push_back(rare.seconds);
        whole.push_back(common.seconds);
        rareHits = rare.hits;
        commonHits = common.hits;
    }
    // grep's counts of the last run, as a check that both count the same.
    long long grepCounted = 0;
    if (FILE* in = std::fopen(counts.c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, in))
            if (const char* colon = std::strrchr(line, ':')) grepCounted += std::atoll(colon + 1);
        std::fclose(in);
    }
    const double loadRatio = Median(loadAndIndex) / Median(load);
    const double firstRatio = Median(first100) / (Median(grepRare) / 4);
    const double wholeRatio = Median(whole) / Median(grepCommon);
    const double perEntry = static_cast<double>(indexBytes) / static_cast<double>(entries);
    std::printf("entries searched             %d\n", kCatalogs * kDiscs * kEntriesPerDisc);
    std::printf(
        "first %lld hits of \"zebra\"     %8.1f ms  grep -c -F -i / 4 %8.1f ms  ratio %.2f (at most 1)\n",
        static_cast<long long>(rareHits), Median(first100) * 1e3, Median(grepRare) / 4 * 1e3, firstRatio);
    std::printf("all %lld hits of \"alpha\"   %8.1f ms  grep -c -F -i     %8.1f ms  ratio %.2f (at most 1)\n",
                static_cast<long long>(commonHits), Median(whole) * 1e3, Median(grepCommon) * 1e3,
                wholeRatio);
    std::printf("lines grep counted for \"alpha\" %lld\n", grepCounted);
    std::printf("name index                   %8.1f bytes per entry (at most 24)\n", perEntry);
    std::printf("Load with index              %8.1f ms  Load %8.1f ms  ratio %.2f (at most 1.15)\n",
                Median(loadAndIndex) * 1e3, Median(load) * 1e3, loadRatio);
    std::printf("index of 1000000 entries     %8.1f ms on its own (%.2f of Load)\n", Median(indexBuild) * 1e3,
                Median(indexBuild) / Median(load));
    const bool ok = firstRatio <= 1 && wholeRatio <= 1 && perEntry <= 24 && loadRatio <= 1.15;
    std::printf("%s\n", ok ? "all within their limits" : "OVER A LIMIT");
    return ok ? 0 : 1;
}
