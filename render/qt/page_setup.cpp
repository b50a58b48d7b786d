#include "render/qt/page_setup.h"

#include <utility>

#include <QPageSetupDialog>
#include <QPrinter>

namespace {
PageSetupScript& Script() {
    static PageSetupScript script;
    return script;
}
}  // namespace

void RunPageSetup(QWidget* owner, QPrinter& printer) {
    if (Script()) {
        // A cancelled setup leaves the page layout as it was.
        const QPageLayout before = printer.pageLayout();
        if (!Script()(printer)) printer.setPageLayout(before);
        return;
    }
    QPageSetupDialog dialog(&printer, owner);
    dialog.exec();  // the dialog writes the printer only when confirmed
}

PageSetupScript SetPageSetupScript(PageSetupScript script) {
    PageSetupScript previous = std::move(Script());
    Script() = std::move(script);
    return previous;
}
