// The structure window on a disc of 1 000 000 entries: selecting a folder of
// 100 000 files until its rows are painted, and a column click until the
// re-sorted rows are painted, each at most 150 ms. Runs on the offscreen
// platform unless a display is set.
//   build/bench_struct_window_bench [rounds]
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>

#include "bench/qt/bench_window_support.h"
#include "catalog/datentraeger_data.h"
#include "catalog/entry_list.h"
#include "catalog/qt/struct_window.h"

namespace {

void AddFile(EntryList& entries, int depth, uint32_t& x, const char* stem) {
    x = x * 1664525u + 1013904223u;
    char record[160];
    std::snprintf(record, sizeof record,
                  "%d\x01"
                  "0\x01"
                  "%s_%08X.jpg\x01%u\x01"
                  "20%02u%02u%02u\x01"
                  "1430%02u\x01%s",
                  depth, stem, x, 1 + (x >> 8) % 200000, 10 + (x >> 3) % 15, 1 + (x >> 4) % 12,
                  1 + (x >> 12) % 28, (x >> 16) % 60, (x & 1) ? "A" : "RA");
    entries.Add(record);
}

// 1 000 000 records: 899 folders of 999 files and one folder "big" of 100 000
// files in the middle, plus the top folder's own files.
std::shared_ptr<EntryList> BigDisc() {
    auto entries = std::make_shared<EntryList>();
    uint32_t x = 12345;
    char name[32];
    for (int f = 0; f < 899; ++f) {
        std::snprintf(name, sizeof name,
                      "0\x01"
                      "1\x01"
                      "Folder%03d",
                      f);
        entries->Add(name);
        for (int k = 0; k < 999; ++k) AddFile(*entries, 1, x, "Photo");
        if (f == 449) {
            entries->Add(
                "0\x01"
                "1\x01"
                "big");
            for (int k = 0; k < 100000; ++k) AddFile(*entries, 1, x, "File");
        }
    }
    while (entries->Count() < 1000000) AddFile(*entries, 0, x, "Top");
    return entries;
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    BenchChildArea host;
    AppContext& context = host.context;

    SDatentraegerData disc;
    disc.SetName("Big disc");
    disc.Entries = BigDisc();
    std::printf("disc of %d entries\n", disc.Entries->Count());

    auto* window = new TStructWindow(context, disc, "bench.cat", {});
    window->show();
    window->resize(1100, 800);
    QApplication::processEvents();
    QTreeView* tree = window->Tree();
    QTreeView* list = window->List();
    QAbstractItemModel* model = tree->model();
    QModelIndex root = model->index(0, 0);
    QModelIndex big;
    QModelIndex other;
    for (int row = 0; row < model->rowCount(root); ++row) {
        QModelIndex child = model->index(row, 0, root);
        if (child.data().toString() == QStringLiteral("big")) big = child;
        if (child.data().toString() == QStringLiteral("Folder000")) other = child;
    }
    if (!big.isValid() || !other.isValid()) {
        std::fprintf(stderr, "folders missing\n");
        return 1;
    }

    std::vector<double> select, resort;
    for (int r = 0; r < rounds; ++r) {
        tree->setCurrentIndex(other);
        QApplication::processEvents();
        double t0 = NowMs();
        tree->setCurrentIndex(big);
        list->viewport()->repaint();
        QApplication::processEvents();
        select.push_back(NowMs() - t0);
        if (list->model()->rowCount() != 100000) {
            std::fprintf(stderr, "expected 100000 rows, got %d\n", list->model()->rowCount());
            return 1;
        }
        QHeaderView* header = list->header();
        double t1 = NowMs();
        emit header->sectionClicked(r % 2 ? 1 : 2);  // Size, then Changed
        list->viewport()->repaint();
        QApplication::processEvents();
        resort.push_back(NowMs() - t1);
    }
    bool ok = Report("select a folder of 100 000 files, rows painted (median)", Median(select), 150, "ms");
    ok = Report("column click re-sorts 100 000 rows, painted (median)", Median(resort), 150, "ms") && ok;
    window->close();
    return ok ? 0 : 1;
}
