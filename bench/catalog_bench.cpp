// Sorting a big entry list, and loading and saving catalogues of growing size;
// both file operations should grow linearly with the number of entries. The
// pairs with a target are printed at the end: a load of 10 000 000 entries
// against a mapped read of the same file with one pass over its bytes (back
// to back, and each after 15 s of idling unless BENCH_NO_IDLE is set), the
// private memory that load keeps, and Update disc's comparison against a load.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "catalog/disc_update.h"
#include "label/label_defaults.h"
#include "platform/winstr.h"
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

// What no load can beat: the file mapped, read once from start to end
// (counting its lines), unmapped.
size_t MappedReadPass(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) std::abort();
    const size_t size = static_cast<size_t>(FileSize(path));
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED) std::abort();
    madvise(mapped, size, MADV_SEQUENTIAL);
    madvise(mapped, size, MADV_WILLNEED);
    size_t lines = 0;
    const char* p = static_cast<const char*>(mapped);
    const char* end = p + size;
    while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))) {
        ++lines;
        ++p;
    }
    munmap(mapped, size);
    return lines;
}

constexpr int64_t kHuge = 10000000;

// The same loads, named apart so that the pairs below find the huge size.
void BM_CatalogLoadHuge(benchmark::State& state) {
    BM_CatalogLoad(state);
}
BENCHMARK(BM_CatalogLoadHuge)->Arg(kHuge)->MinTime(3)->Unit(benchmark::kMillisecond);

void BM_MappedReadPass(benchmark::State& state) {
    const std::string& path = Files().File(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(MappedReadPass(path));
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}
BENCHMARK(BM_MappedReadPass)->Arg(kHuge)->MinTime(3)->Unit(benchmark::kMillisecond);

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

// Keeps the mean wall time of every benchmark run, by name, in milliseconds.
class PairReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            times[run.benchmark_name()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        }
    }
    std::map<std::string, double> times;
};

void PrintPair(const char* what, double ours, double theirs, const char* unit, double target) {
    const double ratio = ours / theirs;
    std::printf("%-44s %9.1f %s vs %9.1f %s  ratio %5.2f  target <= %.2f  %s\n", what, ours, unit, theirs,
                unit, ratio, target, ratio <= target ? "met" : "MISSED");
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One load and one mapped pass in turns, each after 15 s in which the
// machine may reclaim and the CPU may clock down; the medians of three.
void PrintIdlePair(const std::string& path) {
    std::vector<double> loads, passes;
    for (int round = 0; round < 3; ++round) {
        std::this_thread::sleep_for(std::chrono::seconds(15));
        auto start = std::chrono::steady_clock::now();
        {
            TDatentraegerList list;
            if (list.Load(path, Defaults()) != 0) std::abort();
            loads.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        }
        std::this_thread::sleep_for(std::chrono::seconds(15));
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MappedReadPass(path));
        passes.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    std::sort(loads.begin(), loads.end());
    std::sort(passes.begin(), passes.end());
    PrintPair("Load/10000000 after 15 s idle vs mapped pass", loads[1], passes[1], "ms", 1.3);
}

// Private_Clean + Private_Dirty of the whole process, in bytes.
int64_t PrivateBytes() {
    std::ifstream in("/proc/self/smaps_rollup");
    std::string line;
    long long kb = 0, total = 0;
    while (std::getline(in, line)) {
        if (std::sscanf(line.c_str(), "Private_Clean: %lld", &kb) == 1 ||
            std::sscanf(line.c_str(), "Private_Dirty: %lld", &kb) == 1)
            total += kb;
    }
    return total * 1024;
}

void PrintPrivateMemory(const std::string& path) {
    const int64_t before = PrivateBytes();
    TDatentraegerList list;
    if (list.Load(path, Defaults()) != 0) std::abort();
    const double kept = static_cast<double>(PrivateBytes() - before);
    const double file = static_cast<double>(FileSize(path));
    PrintPair("private memory of Load/10000000 vs file size", kept / 1048576, file / 1048576, "MiB", 0.35);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The mean time of the first run whose name starts with name, or 0.
    const auto time = [&](const std::string& name) {
        auto it = reporter.times.lower_bound(name);
        return it != reporter.times.end() && it->first.compare(0, name.size(), name) == 0 ? it->second : 0.0;
    };
    std::printf("\npairs (mean wall time)\n");
    const double load = time("BM_CatalogLoadHuge/10000000"), pass = time("BM_MappedReadPass/10000000");
    if (load > 0 && pass > 0) {
        PrintPair("Load/10000000 vs mapped read + one pass", load, pass, "ms", 1.3);
        const std::string& path = Files().File(kHuge);
        if (!std::getenv("BENCH_NO_IDLE")) PrintIdlePair(path);
        PrintPrivateMemory(path);
    }
    const double compare = time("BM_DiscUpdateCompare/1000000"), load1 = time("BM_CatalogLoad/1000000");
    if (compare > 0 && load1 > 0) PrintPair("Update compare vs Load/1000000", compare, load1, "ms", 1.5);
    benchmark::Shutdown();
    return 0;
}
