// Sorting a big entry list, and loading and saving catalogues of growing size;
// both file operations should grow linearly with the number of entries.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "catalog/datentraeger_list.h"
#include "catalog/disc_update.h"
#include "platform/winstr.h"
#include "label/label_defaults.h"
#include "settings/settings_store.h"
#include "tests/unit/temp_dir.h"

namespace {

// Records shaped like a scanner's: a directory every 20 entries, files with
// sizes, dates, times and attributes, names in no particular order.
void FillEntries(EntryList& list, int64_t count, uint32_t seed) {
    char record[160];
    uint32_t x = seed * 2654435761u + 1;
    for (int64_t i = 0; i < count; ++i) {
        x = x * 1664525u + 1013904223u;
        int depth = static_cast<int>(x >> 29);
        if (i % 20 == 0) {
            std::snprintf(record, sizeof record,
                          "%d\x01"
                          "1\x01"
                          "Folder %08X",
                          depth, x);
        } else {
            std::snprintf(record, sizeof record,
                          "%d\x01"
                          "0\x01"
                          "File_%08X.jpg\x01%u\x01"
                          "1997%02u%02u\x01"
                          "1430%02u\x01"
                          "A",
                          depth, x, (x >> 8) % 100000, 1 + (x >> 4) % 12, 1 + (x >> 12) % 28, (x >> 16) % 60);
        }
        list.Add(record);
    }
}

const LabelDefaults& Defaults() {
    static const LabelDefaults defaults = [] {
        SettingsStore store;
        store.Load();
        return store.Defaults();
    }();
    return defaults;
}

class Workspace {
public:
    Workspace() { setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1); }
    // A saved catalogue of ten discs holding entries records in all.
    const std::string& File(int64_t entries) {
        std::string& path = files_[entries];
        if (!path.empty()) return path;
        path = dir_.path() + "/c" + std::to_string(entries) + ".cat";
        const LabelDefaults& defaults = Defaults();
        TDatentraegerList list;
        for (int d = 0; d < 10; ++d) {
            SDatentraegerData disc;
            disc.SetName("Disc " + std::to_string(d));
            disc.SetDate("19971103");
            disc.SetUsed("681574400");
            disc.SetFree("0");
            disc.SetId("no_id");
            disc.SetLabels(defaults);
            disc.Entries = std::make_shared<EntryList>();
            FillEntries(*disc.Entries, entries / 10, static_cast<uint32_t>(d));
            list.AddDisc(disc);
        }
        if (list.Save(path) != 0) std::abort();
        return path;
    }
    std::string Scratch() const { return dir_.path() + "/scratch.cat"; }

private:
    TempDir dir_;
    std::map<int64_t, std::string> files_;
};

Workspace& Files() {
    static Workspace workspace;
    return workspace;
}

int64_t FileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

void BM_EntryListSort(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        EntryList list;
        FillEntries(list, state.range(0), 7);
        state.ResumeTiming();
        list.Sort(state.range(1) != 0);
        benchmark::DoNotOptimize(list.Get(0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EntryListSort)->Args({1000000, 1})->Args({1000000, 0})->Unit(benchmark::kMillisecond);

void BM_CatalogLoad(benchmark::State& state) {
    const std::string& path = Files().File(state.range(0));
    for (auto _ : state) {
        TDatentraegerList list;
        if (list.Load(path, Defaults()) != 0) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetBytesProcessed(state.iterations() * FileSize(path));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CatalogLoad)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_CatalogSave(benchmark::State& state) {
    const std::string& path = Files().File(state.range(0));
    TDatentraegerList list;
    if (list.Load(path, Defaults()) != 0) state.SkipWithError("load failed");
    const std::string target = Files().Scratch();
    for (auto _ : state) {
        if (list.Save(target) != 0) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * FileSize(path));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CatalogSave)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Update disc's comparison of a 1 000 000-entry disc read again with 1 % of
// its files changed, against BM_CatalogLoad/1000000 (at most 1.5x).
void BM_DiscUpdateCompare(benchmark::State& state) {
    EntryList before, after;
    FillEntries(before, state.range(0), 3);
    for (int32_t i = 0; i < before.Count(); ++i) {
        std::string record = before.Get(i);
        if (i % 100 == 1) record.insert(record.rfind('\x01'), "0");  // another time
        after.Add(record);
    }
    for (auto _ : state) {
        DiscChanges changes = CompareDiscEntries(before, after);
        benchmark::DoNotOptimize(changes.Changed);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DiscUpdateCompare)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
