#include "render/qt/print_engine.h"

#include <QApplication>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include "platform/file_problem.h"
#include "platform/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/qt/wait_cursor.h"
#include "render/printout.h"
#include "render/qt/pdf_file_print.h"
#include "render/qt/print_dialog_stand_in.h"
#include "render/qt/print_progress_dialog.h"
#include "render/qt/printout_page_loop.h"
#include "resources/string_table.h"
#include "ui/qt/prompter.h"

bool Print(Prompter& prompter, QWidget* parent, QPrinter& printer, Printout& printout, bool prompt) {
    if (prompt && !RunPrintDialog(prompter, parent, printer, printout)) return false;

    const QString title = FromCoreText(printout.Title());
    printer.setDocName(title);
    WaitCursor waitCursor;

    // The whole window waits while the pages go out, all but the progress: a
    // window of its own, owned by the heap, that nothing else can delete.
    QPointer<QWidget> disabled = parent ? parent->window() : nullptr;
    QPointer<TPrintProgressDialog> progress = new TPrintProgressDialog(disabled, title, printer);
    if (disabled) disabled->setEnabled(false);
    progress->setEnabled(true);
    progress->show();
    QApplication::processEvents();

    const auto nextPage = [&](int) {
        waitCursor.Release();  // preparation is over once the first page goes out
        QApplication::processEvents();
        return progress && !progress->Cancelled();
    };
    // A file is written whole or not at all.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    std::string problem;
    const bool sent =
        toFile ? PrintPdfFile(printer, printout, ToNativePath(printer.outputFileName()), problem, nextPage)
               : RunPrintoutPages(printer, printout, nextPage);

    waitCursor.Release();
    const bool cancelled = !progress || progress->Cancelled();
    delete progress.data();
    if (disabled) disabled->setEnabled(true);

    if (!sent && !cancelled) {
        std::string text = ToCoreText(UiText::tr("Unable to print '%1' on %2.")
                                          .arg(FromCoreText(printout.Title()), PrinterDeviceName(printer)));
        if (!problem.empty()) text = FileProblemMessage(text.c_str(), problem);
        prompter.Message(parent, text, ResourceString(StringId::ProgramTitle),
                         MessageBoxFlags::Ok | MessageBoxFlags::IconStop);
    }
    return sent;
}

void RecommendOrientation(Prompter& prompter, QWidget* parent, QPrinter& printer,
                          QPageLayout::Orientation wanted) {
    if (printer.pageLayout().orientation() == wanted) return;
    const int text =
        wanted == QPageLayout::Portrait ? StringId::RecommendPortrait : StringId::RecommendLandscape;
    const int answer = prompter.Message(parent, ResourceString(text), ResourceString(StringId::ProgramTitle),
                                        MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion);
    if (answer == IdYes) printer.setPageOrientation(wanted);
}
