// Opening a catalogue of 10 discs with 1 000 000 entries in a catalogue
// window, from the command until the list is painted, against the core Load
// of the same file, measured in alternating rounds of one run: at most 1.3x.
// Runs on the offscreen platform unless a display is set.
//   build/bench_catalog_window_bench [rounds]
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeView>

#include "bench/qt/bench_window_support.h"
#include "catalog/datentraeger_list.h"
#include "catalog/qt/catalog_window.h"

namespace {

const int kDiscs = 10;
const int kEntriesPerDisc = 100000;

// Ten discs of 100 000 records each: folders of 99 files.
bool WriteCatalog(const std::string& path) {
    TDatentraegerList list;
    uint32_t x = 2024;
    char record[160];
    for (int d = 0; d < kDiscs; ++d) {
        SDatentraegerData disc;
        disc.SetName("Disc 0" + std::to_string(d));
        disc.SetDescription("Backup " + std::to_string(d));
        disc.SetDate("200" + std::to_string(d) + "0101");
        disc.SetUsed(std::to_string(600000000 + d * 1000));
        disc.SetFree(std::to_string(50000000 - d));
        disc.SetId("no_id");
        disc.MutableBookletFormat().Loaded = disc.MutableInlayFormat().Loaded = 1;
        disc.MutableBookletFonts().Loaded = disc.MutableInlayFonts().Loaded = 1;
        disc.Entries = std::make_shared<EntryList>();
        for (int k = 0; k < kEntriesPerDisc; ++k) {
            if (k % 100 == 0) {
                std::snprintf(record, sizeof record,
                              "0\x01"
                              "1\x01"
                              "Folder%05d",
                              k / 100);
            } else {
                x = x * 1664525u + 1013904223u;
                std::snprintf(record, sizeof record,
                              "1\x01"
                              "0\x01"
                              "File_%08X.dat\x01%u\x01"
                              "20010203\x01"
                              "040506\x01"
                              "A",
                              x, 1 + (x >> 8) % 100000);
            }
            disc.Entries->Add(record);
        }
        list.AddDisc(disc);
    }
    return list.Save(path) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    const std::string path = dir.path().toStdString() + "/big.cat";
    if (!WriteCatalog(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }

    BenchChildArea host;
    AppContext& context = host.context;
    ScriptedPrompter& prompter = host.prompter;
    QApplication::processEvents();

    std::vector<double> load, open;
    for (int r = 0; r < rounds + 1; ++r) {  // the first round warms the caches
        double t0 = NowMs();
        {
            TDatentraegerList list;
            if (list.Load(path, context.Defaults()) != 0 || list.Count() != kDiscs) {
                std::fprintf(stderr, "Load failed\n");
                return 1;
            }
            t0 = NowMs() - t0;
        }

        double t1 = NowMs();
        QPointer<TCatalogWindow> window = TCatalogWindow::OpenFile(context, path);
        window->List()->viewport()->repaint();
        QApplication::processEvents();
        t1 = NowMs() - t1;
        if (window->List()->model()->rowCount() != kDiscs || !prompter.messages.empty()) {
            std::fprintf(stderr, "the window did not list the discs\n");
            return 1;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (r == 0) continue;
        load.push_back(t0);
        open.push_back(t1);
    }
    double loadMs = Median(load), openMs = Median(open);
    std::printf("core Load of %d entries in %d discs (median)       %9.1f ms\n", kDiscs * kEntriesPerDisc,
                kDiscs, loadMs);
    std::printf("catalogue window opened until the list is painted (median) %9.1f ms\n", openMs);
    std::printf("window open / core Load: %.2fx\n", openMs / loadMs);
    return Report("window open / core Load", openMs / loadMs, 1.3, "x") ? 0 : 1;
}
