// The label design window on a disc of 100 000 entries with the filter "*.*":
// refreshing its tree until the tree view is painted, at most 300 ms, and
// exporting that tree for printing (the listing and the job built from it),
// at most 100 ms. Runs on the offscreen platform unless a display is set.
//   build/bench_label_dialog_bench [rounds]
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>

#include "bench/qt/bench_window_support.h"
#include "catalog/datentraeger_data.h"
#include "catalog/entry_list.h"
#include "label/qt/label_dialog.h"
#include "label/sheet_settings.h"
#include "platform/qt/dialog_controls.h"
#include "platform/system_colors.h"
#include "platform/winstr.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/control_ids.h"

namespace {

void AddFile(EntryList& entries, int depth, uint32_t& x) {
    x = x * 1664525u + 1013904223u;
    char record[160];
    std::snprintf(record, sizeof record,
                  "%d\x01"
                  "0\x01"
                  "File_%08X.txt\x01%u\x01"
                  "20240101\x01"
                  "120000\x01"
                  "A",
                  depth, x, 1 + (x >> 8) % 200000);
    entries.Add(record);
}

void AddFolder(EntryList& entries, int depth, int n) {
    char record[64];
    std::snprintf(record, sizeof record,
                  "%d\x01"
                  "1\x01"
                  "Folder %04d",
                  depth, n);
    entries.Add(record);
}

// 100 000 records: 100 top folders, each with 9 subfolders of 99 files and
// 99 files of its own; the rest files in the root.
std::shared_ptr<EntryList> BigDisc() {
    auto entries = std::make_shared<EntryList>();
    uint32_t x = 4711;
    int folder = 0;
    for (int t = 0; t < 100; ++t) {
        AddFolder(*entries, 0, folder++);
        for (int s = 0; s < 9; ++s) {
            AddFolder(*entries, 1, folder++);
            for (int k = 0; k < 99; ++k) AddFile(*entries, 2, x);
        }
        for (int k = 0; k < 89; ++k) AddFile(*entries, 1, x);
    }
    while (entries->Count() < 100000) AddFile(*entries, 0, x);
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
    disc.SetName("BIG");
    disc.Entries = BigDisc();
    CopyCut(disc.MutableBookletFormat().Tiefe, "3");
    TLabelDialog* dialog = TLabelDialog::Open(context, LabelKind::Booklet, &disc, "bench.cat");
    dialog->HostingChild()->showMaximized();
    QApplication::processEvents();
    QLineEdit* filter =
        dialog->findChild<QComboBox*>(ControlName(ControlId::LabelDesign::Filter))->lineEdit();
    QTreeView* tree = dialog->Tree();

    std::vector<double> refresh, exported, job;
    for (int r = 0; r < rounds; ++r) {
        // Another text with the same patterns, so that every round builds anew.
        filter->setText(r % 2 ? QStringLiteral("*.*;") : QStringLiteral("*.*"));
        double start = NowMs();
        dialog->RefreshTree();
        tree->viewport()->repaint();
        QApplication::processEvents();
        refresh.push_back(NowMs() - start);

        start = NowMs();
        std::vector<ListingLine> listing = dialog->Design().Tree().ExportTree();
        exported.push_back(NowMs() - start);
        if (listing.size() < 1000) {
            std::printf("the tree shows only %zu lines\n", listing.size());
            return 1;
        }
        LabelDesign design = dialog->Design();
        start = NowMs();
        LabelPrintJob printJob =
            design.BuildPrintJob(SheetSettings(), SystemColors::Classic(), 96, 1200, false);
        job.push_back(NowMs() - start);
        if (r == 0)
            std::printf("%d entries, %zu listing lines\n", disc.Entries->Count(), printJob.Listing.size());
    }
    bool ok = Report("RefreshTree of 100 000 entries with *.* until painted", Median(refresh), 300, "ms");
    ok &= Report("export of that tree for printing", Median(exported), 100, "ms");
    ok &= Report("print job built from it (export included)", Median(job), 100, "ms");
    return ok ? 0 : 1;
}
