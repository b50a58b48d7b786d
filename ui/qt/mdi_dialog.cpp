#include "ui/qt/help_command.h"
#include "ui/qt/mdi_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>

#include "ui/qt/app_context.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/child_messages.h"
#include "ui/qt/command_ids.h"

TMDIDialog::TMDIDialog(AppContext& context) : QDialog(nullptr, Qt::Widget), context_(context) {}

TMDIDialog::~TMDIDialog() = default;

TBaseMDIChild* TMDIDialog::HostIn(const QString& title, const char* sizeKey) {
    auto* child = new TBaseMDIChild(context_, title, this);
    if (sizeKey) child->RememberSizeAs(sizeKey);
    child->adjustSize();
    child->show();
    return child;
}

TBaseMDIChild* TMDIDialog::HostingChild() const {
    return qobject_cast<TBaseMDIChild*>(parentWidget());
}

int TMDIDialog::ShowMessage(const std::string& text, unsigned flags) {
    return context_.ShowMessage(this, text, flags);
}

int TMDIDialog::ShowMessageRes(int id, unsigned flags, const char* arg1, const char* arg2) {
    return context_.ShowMessageRes(this, id, flags, arg1, arg2);
}

void TMDIDialog::SetCaptionRes(int id, const char* arg1, const char* arg2) {
    if (QWidget* child = HostingChild()) child->setWindowTitle(ChildCaptionRes(id, arg1, arg2));
}

void TMDIDialog::ShowHelp() {
    if (helpContext_ > 0) context_.ShowHelp(this, helpContext_);
}

CommandState TMDIDialog::QueryCommand(int id) {
    return HelpCommandState(id, helpContext_);
}

bool TMDIDialog::ExecuteCommand(int id) {
    if (QueryCommand(id) != CommandState::Enabled) return false;
    ShowHelp();
    return true;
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
    if (IsHelpKey(event, helpContext_)) {
        ShowHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMDIDialog::closeEvent(QCloseEvent* event) {
    // The hosting child has already had its close question answered.
    event->accept();
}
