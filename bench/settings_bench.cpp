// The settings file at growing sizes: reading it at start-up (the sheet
// settings and both kinds' label defaults) and saving one properties dialog's
// OK. Both should grow linearly with the file, not with file size times keys.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "label/label_defaults.h"
#include "label/label_kind.h"
#include "platform/system_colors.h"
#include "settings/settings_store.h"

namespace {

// A settings file of the program's own sections behind lines sections of
// another program's keys.
std::string MakeFile(int64_t lines) {
    const std::string dir = (std::filesystem::temp_directory_path() / "tembroline-settings-bench").string();
    std::filesystem::create_directories(dir);
    std::string path = dir + "/ZINDO" + std::to_string(lines) + ".INI";
    if (std::filesystem::exists(path)) return path;
    std::ofstream out(path, std::ios::binary);
    for (int64_t i = 0; i < lines; ++i) {
        if (i % 50 == 0) out << "[Other" << i / 50 << "]\r\n";
        out << "SomeKey" << i << "=a value of an ordinary length\r\n";
    }
    out << "[ZINDO]\r\nBookletX=17.0\r\n[BOOKLET]\r\nTitel=Backup\r\n[INLAY_TITLE]\r\nlfHeight=-20\r\n";
    return path;
}

void BM_SettingsStartUp(benchmark::State& state) {
    const std::string path = MakeFile(state.range(0));
    for (auto _ : state) {
        SettingsStore store(path);
        if (!store.Load()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(store.Sheet());
        benchmark::DoNotOptimize(store.Defaults());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SettingsStartUp)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_SettingsSaveOneOk(benchmark::State& state) {
    const std::string source = MakeFile(state.range(0));
    const std::string path = source + ".copy";
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    SettingsStore store(path);
    if (!store.Load()) state.SkipWithError("load failed");
    LabelDefaults defaults = store.Defaults();
    for (auto _ : state) {
        if (!store.SaveLabelDefaults(LabelKind::Booklet, defaults.BookletFormat, defaults.BookletFonts,
                                     SystemColors::Classic()))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SettingsSaveOneOk)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
