#include "render/qt/printout_page_loop.h"

#include <QPainter>
#include <QPrinter>

#include "platform/qt/qt_text.h"
#include "render/printout.h"
#include "render/qt/qpainter_surface.h"

bool RunPrintoutPages(QPrinter& printer, Printout& printout, const PageCallback& onPage) {
    if (printer.docName().isEmpty()) printer.setDocName(FromCoreText(printout.Title()));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QPainterSurface surface(painter);
    const DeviceCaps caps = surface.Caps();
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    printout.GetPageRange(minPage, maxPage, fromPage, toPage);
    printout.StartJob();
    const int pages = printout.PageCount(surface);
    printout.StartDocument(1, pages, Printout::kFlags);

    bool completed = true;
    const DeviceRect page{0, 0, caps.horzRes, caps.vertRes};
    for (int n = 1; n <= pages && printout.PageExists(surface, n); ++n) {
        if ((onPage && !onPage(n)) || (n > 1 && !printer.newPage())) {
            completed = false;
            break;
        }
        printout.DrawPage(surface, n, page, Printout::kFlags);
    }
    printout.FinishDocument();
    printout.FinishJob();
    if (!completed) {
        printer.abort();
        return false;
    }
    return painter.end();
}
