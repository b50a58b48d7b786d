#include "ui/qt/help_command.h"
#include "ui/qt/base_mdi_child.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>

#include "resources/qt/resource_icons.h"
#include "ui/qt/app_context.h"
#include "ui/qt/child_messages.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/mdi_dialog.h"

TBaseMDIChild::TBaseMDIChild(AppContext& context, const QString& title, QWidget* client) : context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    if (client) setWidget(client);
    if (QMdiArea* area = context_.ChildArea()) area->addSubWindow(this);
}

TBaseMDIChild::~TBaseMDIChild() = default;

int TBaseMDIChild::ShowMessage(const std::string& text, unsigned flags) {
    return context_.ShowMessage(this, text, flags);
}

int TBaseMDIChild::ShowMessageRes(int id, unsigned flags, const char* arg1, const char* arg2) {
    return context_.ShowMessageRes(this, id, flags, arg1, arg2);
}

void TBaseMDIChild::SetCaptionRes(int id, const char* arg1, const char* arg2) {
    setWindowTitle(ChildCaptionRes(id, arg1, arg2));
}

void TBaseMDIChild::SetChildIcon(const char* name) {
    setWindowIcon(NamedIcon(name));
}

void TBaseMDIChild::ShowHelp() {
    if (helpContext_ > 0) context_.ShowHelp(this, helpContext_);
}

void TBaseMDIChild::KeepInsideArea() {
    QMdiArea* area = mdiArea();
    if (!area) return;
    const QSize room = area->viewport()->size();
    QRect frame = geometry();
    frame.setSize(frame.size().boundedTo(room));
    frame.moveLeft(qBound(0, frame.left(), room.width() - frame.width()));
    frame.moveTop(qBound(0, frame.top(), room.height() - frame.height()));
    setGeometry(frame);
}

bool TBaseMDIChild::CanClose() {
    if (auto* dialog = qobject_cast<TMDIDialog*>(widget())) return dialog->CanClose();
    return true;
}

void TBaseMDIChild::EndCloseRound() {
    if (auto* dialog = qobject_cast<TMDIDialog*>(widget())) dialog->EndCloseRound();
}

void TBaseMDIChild::CloseApproved() {
    closeApproved_ = true;
    if (!close()) closeApproved_ = false;
}

CommandState TBaseMDIChild::QueryCommand(int id) {
    return HelpCommandState(id, helpContext_);
}

bool TBaseMDIChild::ExecuteCommand(int id) {
    if (QueryCommand(id) != CommandState::Enabled) return false;
    ShowHelp();
    return true;
}

void TBaseMDIChild::closeEvent(QCloseEvent* event) {
    if (!closeApproved_ && !CanClose()) {
        EndCloseRound();
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted()) closeApproved_ = false;
}

void TBaseMDIChild::keyPressEvent(QKeyEvent* event) {
    if (IsHelpKey(event, helpContext_)) {
        ShowHelp();
        return;
    }
    QMdiSubWindow::keyPressEvent(event);
}
