#include "render/qt/page_setup.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "ui/qt/prompter.h"

void RunPageSetup(Prompter& prompter, QWidget* owner, QPrinter& printer) {
    const QPageLayout before = printer.pageLayout();
    if (!prompter.PageSetup(owner, printer)) printer.setPageLayout(before);
}

bool ShowQtPageSetup(DialogRunner& runner, QWidget* owner, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, owner);
    return runner.RunDialog(dialog) ==
           QDialog::Accepted;  // the dialog writes the printer only when confirmed
}
