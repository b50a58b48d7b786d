#include "ui/qt/mdi_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>

#include "ui/qt/app_context.h"
#include "ui/qt/base_mdi_child.h"

TMDIDialog::TMDIDialog(AppContext& context) : QDialog(nullptr, Qt::Widget), services_(context, *this) {}

TMDIDialog::~TMDIDialog() = default;

TBaseMDIChild* TMDIDialog::HostIn(const QString& title, const char* sizeKey) {
    auto* child = new TBaseMDIChild(Context(), title, this);
    if (sizeKey) child->RememberSizeAs(sizeKey);
    child->adjustSize();
    child->show();
    return child;
}

TBaseMDIChild* TMDIDialog::HostingChild() const {
    return qobject_cast<TBaseMDIChild*>(parentWidget());
}

int TMDIDialog::ShowMessage(const std::string& text, unsigned flags) {
    return services_.ShowMessage(text, flags);
}

int TMDIDialog::ShowMessageRes(int id, unsigned flags, const char* arg1, const char* arg2) {
    return services_.ShowMessageRes(id, flags, arg1, arg2);
}

void TMDIDialog::SetCaptionRes(int id, const char* arg1, const char* arg2) {
    if (QWidget* child = HostingChild())
        child->setWindowTitle(ChildWindowServices::CaptionRes(id, arg1, arg2));
}

void TMDIDialog::ShowHelp() {
    services_.ShowHelp();
}

CommandState TMDIDialog::QueryCommand(int id) {
    return services_.QueryHelp(id);
}

bool TMDIDialog::ExecuteCommand(int id) {
    return services_.ExecuteHelp(id);
}

void TMDIDialog::BringChildToTop() {
    QMdiSubWindow* child = HostingChild();
    if (!child) return;
    if (QMdiArea* area = child->mdiArea()) area->setActiveSubWindow(child);
    child->raise();
}

void TMDIDialog::mousePressEvent(QMouseEvent* event) {
    BringChildToTop();
    QDialog::mousePressEvent(event);
}

void TMDIDialog::keyPressEvent(QKeyEvent* event) {
    if (services_.HandleHelpKey(event)) return;
    QDialog::keyPressEvent(event);
}

void TMDIDialog::closeEvent(QCloseEvent* event) {
    // The hosting child has already had its close question answered.
    event->accept();
}
