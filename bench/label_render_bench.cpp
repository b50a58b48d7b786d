// The label design window's tree for discs of growing size (built, sorted,
// expanded and exported), and laying out every sheet of a long booklet on the
// recording surface. Both should grow about linearly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/entry_list.h"
#include "label/label_tree.h"
#include "render/printout_zindo.h"
#include "render/recording_surface.h"

namespace {

// Pre-order records: a directory every 25 entries, up to six levels deep,
// file names in no particular order.
std::shared_ptr<EntryList> MakeEntries(int64_t count) {
    auto list = std::make_shared<EntryList>();
    uint32_t x = 12345;
    int depth = 0;
    char name[32];
    for (int64_t i = 0; i < count; ++i) {
        x = x * 1664525u + 1013904223u;
        std::snprintf(name, sizeof name, "N%08X.%s", x, (x >> 8) % 3 ? "TXT" : "EXE");
        std::string d = std::to_string(depth);
        if (i % 25 == 0) {
            list->AddFields(d.c_str(), "1", name);
            if (depth < 6) ++depth;
        } else {
            list->AddFields(d.c_str(), "0", name, "1", "20240101", "120000", "A");
            if ((x >> 20) % 40 == 0 && depth > 0) --depth;
        }
    }
    return list;
}

// The design window's refresh alone: the tree built from the records,
// filtered, every folder's children sorted, expanded to the levels.
void BM_LabelTreeRefresh(benchmark::State& state) {
    auto entries = MakeEntries(state.range(0));
    for (auto _ : state) {
        LabelTree tree;
        tree.Refresh(entries->Records(), "DISC", "*.*", "10");
        benchmark::DoNotOptimize(tree.NodeCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LabelTreeRefresh)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_LabelTreeRefreshAndExport(benchmark::State& state) {
    auto entries = MakeEntries(state.range(0));
    for (auto _ : state) {
        LabelTree tree;
        tree.Refresh(entries->Records(), "DISC", "*.*", "10");
        std::vector<ListingLine> listing = tree.ExportTree();
        benchmark::DoNotOptimize(listing.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LabelTreeRefreshAndExport)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_BookletAllSheets(benchmark::State& state) {
    LabelPrintJob job;
    for (int32_t i = 0; i < state.range(0); ++i)
        job.Listing.push_back({1 + i % 4, i % 5 ? ListingLineKind::File : ListingLineKind::Directory,
                               "N" + std::to_string(i),
                               i % 5 ? ListingMarker::NoChildren : ListingMarker::Expanded});
    job.Columns = 3;
    job.Lines = 1;
    job.Geometry.TwoPanels = 1;
    job.Geometry.BookletW = 118.5;
    job.Geometry.BookletH = 120.0;
    job.Fonts[Structure].lfHeight = -40;
    DeviceCaps caps;
    caps.horzRes = 6814;
    caps.horzSizeMm = 289;
    caps.vertRes = 4760;
    caps.vertSizeMm = 202;
    int64_t sheets = 0;
    for (auto _ : state) {
        TPrintoutZindo printout("Tembroline", job);
        RecordingSurface surface(caps);
        for (int page = 1; printout.PageExists(surface, page); ++page) {
            printout.DrawPage(surface, page, DeviceRect{0, 0, caps.horzRes, caps.vertRes}, Printout::kFlags);
            surface.ClearOps();
            ++sheets;
        }
    }
    state.counters["sheets"] =
        benchmark::Counter(static_cast<double>(sheets), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BookletAllSheets)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
