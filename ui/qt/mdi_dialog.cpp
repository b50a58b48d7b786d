#include "ui/qt/mdi_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>

#include "app/main_win.h"
#include "app/my_app.h"
#include "platform/qt/help_request.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/child_messages.h"

TMDIDialog::TMDIDialog(QWidget* parent) : QDialog(parent, Qt::Widget), app_(TMyApp::Instance()) {}

TMDIDialog::~TMDIDialog() = default;

TBaseMDIChild* TMDIDialog::HostIn(TMainWin& mainWin, const QString& title) {
    auto* child = new TBaseMDIChild(&mainWin, title, this);
    child->adjustSize();
    child->show();
    return child;
}

TMainWin* TMDIDialog::MainWin() const {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* mainWin = qobject_cast<TMainWin*>(up)) return mainWin;
    return nullptr;
}

int TMDIDialog::ShowMessage(const std::string& text, unsigned flags) const {
    return ShowChildMessage(text, flags);
}

int TMDIDialog::ShowMessageRes(int id, unsigned flags, const char* arg1, const char* arg2) const {
    return ShowChildMessageRes(id, flags, arg1, arg2);
}

void TMDIDialog::SetCaptionRes(int id, const char* arg1, const char* arg2) {
    if (QWidget* child = HostingChild()) child->setWindowTitle(ChildCaptionRes(id, arg1, arg2));
}

CommandState TMDIDialog::QueryCommand(int) {
    return CommandState::Unhandled;
}

bool TMDIDialog::ExecuteCommand(int) {
    return false;
}

void TMDIDialog::BringChildToTop() {
    auto* child = qobject_cast<QMdiSubWindow*>(HostingChild());
    if (!child) return;
    if (QMdiArea* area = child->mdiArea()) area->setActiveSubWindow(child);
    child->raise();
}

void TMDIDialog::mousePressEvent(QMouseEvent* event) {
    BringChildToTop();
    QDialog::mousePressEvent(event);
}

void TMDIDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && helpContext_ > 0) {
        RequestHelp(this, helpContext_);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMDIDialog::closeEvent(QCloseEvent* event) {
    // The hosting child has already had its close question answered.
    event->accept();
}
