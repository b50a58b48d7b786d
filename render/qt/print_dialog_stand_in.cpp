#include "render/qt/print_dialog_stand_in.h"

#include <utility>

#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_text.h"
#include "render/printout.h"

namespace {
PrintDialogScript& Script() {
    static PrintDialogScript script;
    return script;
}
}  // namespace

bool RunPrintDialog(QWidget* parent, QPrinter& printer, Printout& printout) {
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    printout.GetPageRange(minPage, maxPage, fromPage, toPage);
    printer.setDocName(FromCp1252(printout.Title()));
    if (Script()) return Script()(printer);

    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    if (minPage == 0 && maxPage == 0 && fromPage == 0 && toPage == 0) {
        options &= ~QAbstractPrintDialog::PrintPageRange;
        printer.setPrintRange(QPrinter::AllPages);
    } else {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setMinMax(minPage, maxPage);
        if (fromPage > 0 && toPage >= fromPage) printer.setFromTo(fromPage, toPage);
    }
    options &= ~QAbstractPrintDialog::PrintSelection;
    options &= ~QAbstractPrintDialog::PrintCurrentPage;
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

PrintDialogScript SetPrintDialogScript(PrintDialogScript script) {
    PrintDialogScript previous = std::move(Script());
    Script() = std::move(script);
    return previous;
}
