// The page preview of a 10 000-line double-sided booklet on an A4 printer at
// 1200 dpi: counting its sheets (at most 100 ms), and repainting one sheet at
// zoom 3, the fit, and at zoom 20 (at most 30 ms each). Only the visible part
// is drawn, so zoom 20 costs no more than zoom 3. Runs on the offscreen
// platform unless a display is set.
//   build/bench_preview_bench [rounds]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "bench/qt/bench_window_support.h"
#include "label/label_print_job.h"
#include "render/printout_zindo.h"
#include "render/qt/preview_view.h"
#include "render/qt/qpainter_surface.h"

namespace {

LabelPrintJob LongBooklet(int lines) {
    LabelPrintJob job;
    for (LogFont& font : job.Fonts) {
        font.lfHeight = -110;  // 9 points at 1200 dpi
        font.lfWeight = 400;
        std::strncpy(font.lfFaceName, "Arial", sizeof font.lfFaceName - 1);
    }
    job.Fonts[Title].lfHeight = -250;
    std::strcpy(job.Titel, "Backup 2026");
    std::strcpy(job.Fusszeile, "Disc 1 of 3");
    job.Columns = 3;
    job.Lines = 1;
    job.Frame = 1;
    job.Geometry.TwoPanels = 1;
    job.Geometry.BookletW = 118.5;
    job.Geometry.BookletH = 120.0;
    job.Geometry.OffsetX = 17.0;
    job.Geometry.OffsetY = 37.0;
    job.Listing.push_back({0, ListingLineKind::Disc, "BACKUP", ListingMarker::Expanded});
    for (int i = 1; i < lines; ++i) {
        const bool directory = i % 5 == 1;
        job.Listing.push_back(
            {1 + i % 3, directory ? ListingLineKind::Directory : ListingLineKind::File,
             (directory ? "Folder " : "file_") + std::to_string(i) + (directory ? "" : ".txt"),
             directory ? ListingMarker::Expanded : ListingMarker::NoChildren});
    }
    return job;
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(true);
    TPrintoutZindo printout("Tembroline", LongBooklet(10000));

    // Counting as the preview's first paint does: on the window's surface
    // with the printer's caps and metrics.
    std::vector<double> counts, byPage;
    int sheets = 0;
    {
        const DeviceCaps caps = QPainterSurface::CapsOf(&printer);
        QImage window(900, 700, QImage::Format_RGB32);
        QPainter painter(&window);
        QPainterSurface surface(painter, caps, &printer);
        for (int i = 0; i < rounds; ++i) {
            const double start = NowMs();
            sheets = printout.PageCount(surface);
            counts.push_back(NowMs() - start);
            // As the print engine asks: each page on its own, measured anew.
            const double asked = NowMs();
            int n = 1;
            while (printout.PageExists(surface, n + 1)) ++n;
            byPage.push_back(NowMs() - asked);
            if (n != sheets) std::printf("page by page %d sheets, counted %d\n", n, sheets);
        }
    }

    TPreviewView view(printer);
    view.resize(900, 700);
    view.show();
    QApplication::processEvents();
    view.SetPrintout(&printout);
    QImage window(view.viewport()->size(), QImage::Format_RGB32);
    auto repaint = [&] {
        QPainter painter(&window);
        const double start = NowMs();
        view.Paint(painter, window.rect());
        return NowMs() - start;
    };
    repaint();  // fits and counts
    std::vector<double> atThree, atTwenty;
    for (int i = 0; i < rounds; ++i) atThree.push_back(repaint());
    const QPoint middle = window.rect().center();
    while (view.Zoom() < 20) view.ZoomIn(middle);
    for (int i = 0; i < rounds; ++i) atTwenty.push_back(repaint());

    std::printf("10 000 listing lines, %d sheets, median of %d rounds\n", sheets, rounds);
    bool ok = Report("count the sheets", Median(counts), 100, "ms");
    ok = Report("count the sheets page by page", Median(byPage), 100, "ms") && ok;
    ok = Report("repaint a sheet at zoom 3", Median(atThree), 30, "ms") && ok;
    ok = Report("repaint a sheet at zoom 20", Median(atTwenty), 30, "ms") && ok;
    return ok ? 0 : 1;
}
