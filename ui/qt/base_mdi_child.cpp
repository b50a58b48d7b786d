#include "ui/qt/base_mdi_child.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "app/main_win.h"
#include "platform/qt/help_request.h"
#include "resources/qt/resource_icons.h"
#include "ui/qt/child_messages.h"
#include "ui/qt/mdi_dialog.h"

TBaseMDIChild::TBaseMDIChild(TMainWin* parent, const QString& title, QWidget* client)
    : app_(&parent->App()), mainWin_(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    if (client) setWidget(client);
    parent->addSubWindow(this);
}

TBaseMDIChild::~TBaseMDIChild() = default;

int TBaseMDIChild::ShowMessage(const std::string& text, unsigned flags) const {
    return ShowChildMessage(text, flags);
}

int TBaseMDIChild::ShowMessageRes(int id, unsigned flags, const char* arg1, const char* arg2) const {
    return ShowChildMessageRes(id, flags, arg1, arg2);
}

void TBaseMDIChild::SetCaptionRes(int id, const char* arg1, const char* arg2) {
    setWindowTitle(ChildCaptionRes(id, arg1, arg2));
}

void TBaseMDIChild::SetChildIcon(const char* name) {
    setWindowIcon(NamedIcon(name));
}

bool TBaseMDIChild::CanClose() {
    if (auto* dialog = qobject_cast<TMDIDialog*>(widget())) return dialog->CanClose();
    return true;
}

void TBaseMDIChild::CloseApproved() {
    closeApproved_ = true;
    if (!close()) closeApproved_ = false;
}

CommandState TBaseMDIChild::QueryCommand(int) {
    return CommandState::Unhandled;
}

bool TBaseMDIChild::ExecuteCommand(int) {
    return false;
}

void TBaseMDIChild::closeEvent(QCloseEvent* event) {
    if (!closeApproved_ && !CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted()) closeApproved_ = false;
}

void TBaseMDIChild::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && helpContext_ > 0) {
        RequestHelp(this, helpContext_);
        return;
    }
    QMdiSubWindow::keyPressEvent(event);
}
