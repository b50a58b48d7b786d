#include "render/qt/print_dialog_stand_in.h"

#include <sys/stat.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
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

void GuardPdfTarget(QPrintDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (!name || !print) return;
    auto check = [name, print] {
        const QByteArray path = QFile::encodeName(name->text());
        struct stat st;
        const bool refused =
            name->isEnabled() && !path.isEmpty() && stat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode);
        print->setEnabled(!refused);
        const QString why = refused ? UiText::tr("Not a regular file: %1").arg(name->text()) : QString();
        name->setToolTip(why);
        name->setAccessibleDescription(why);
    };
    QObject::connect(name, &QLineEdit::textChanged, &dialog, check);
    // The file field is enabled only while the PDF printer is chosen.
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
        QObject::connect(box, &QComboBox::currentIndexChanged, &dialog,
                         [&dialog, check] { QTimer::singleShot(0, &dialog, check); });
    QTimer::singleShot(0, &dialog, check);
}

bool ShowQtPrintDialog(DialogRunner& runner, QWidget* parent, QPrinter& printer,
                       const PrintPageRange& range) {
    QPrintDialog dialog(&printer, parent);
    GuardPdfTarget(dialog);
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
    return runner.RunDialog(dialog) == QDialog::Accepted;
}
