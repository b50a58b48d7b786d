#include "render/qt/print_dialog_stand_in.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_text.h"
#include "render/printout.h"
#include "ui/qt/prompter.h"

QString ProposedPdfName(const QString& previousFile, const QString& title) {
    if (previousFile.isEmpty() || title.isEmpty()) return previousFile;
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QFileInfo(previousFile).dir().filePath(name + QStringLiteral(".pdf"));
}

bool RunPrintDialog(Prompter& prompter, QWidget* parent, QPrinter& printer, Printout& printout) {
    PrintPageRange range;
    printout.GetPageRange(range.minPage, range.maxPage, range.fromPage, range.toPage);
    const QString title = FromCoreText(printout.Title());
    printer.setDocName(title);
    // The dialog proposes the printer's output file; left as it is, the last
    // job's name would be offered for this one.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(ProposedPdfName(printer.outputFileName(), title));
    return prompter.PrintDialog(parent, printer, range);
}

bool ShowQtPrintDialog(QWidget* parent, QPrinter& printer, const PrintPageRange& range) {
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    if (range.minPage == 0 && range.maxPage == 0 && range.fromPage == 0 && range.toPage == 0) {
        options &= ~QAbstractPrintDialog::PrintPageRange;
        printer.setPrintRange(QPrinter::AllPages);
    } else {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setMinMax(range.minPage, range.maxPage);
        if (range.fromPage > 0 && range.toPage >= range.fromPage)
            printer.setFromTo(range.fromPage, range.toPage);
    }
    options &= ~QAbstractPrintDialog::PrintSelection;
    options &= ~QAbstractPrintDialog::PrintCurrentPage;
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}
