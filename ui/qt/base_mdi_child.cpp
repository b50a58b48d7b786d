#include "ui/qt/help_command.h"
#include "ui/qt/base_mdi_child.h"

#include <cstdio>
#include <string>

#include <QCloseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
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
    if (QMdiArea* area = context_.ChildArea()) {
        activeBefore_ = area->activeSubWindow();
        area->addSubWindow(this);
    }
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

QSize TBaseMDIChild::Room() const {
    QMdiArea* area = mdiArea();
    return area ? area->viewport()->size() : QSize();
}

QSize TBaseMDIChild::sizeHint() const {
    const QSize hint = QMdiSubWindow::sizeHint();
    const QSize room = Room();
    if (room.isEmpty()) return hint;
    return hint.expandedTo(room * 2 / 3).boundedTo(room);
}

namespace {

// "640x480" and back.
std::string SizeText(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

QSize SizeOf(const std::string& text) {
    int width = 0, height = 0;
    char separator = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &width, &separator, &height) != 3 || separator != 'x') return {};
    return width > 0 && height > 0 ? QSize(width, height) : QSize();
}

}  // namespace

void TBaseMDIChild::showEvent(QShowEvent* event) {
    QMdiSubWindow::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (!isMaximized() && !isMinimized()) Place();
}

void TBaseMDIChild::Place() {
    const QSize room = Room();
    if (room.isEmpty()) return;
    const QSize remembered = sizeKey_ ? SizeOf(context_.Remembered(sizeKey_)) : QSize();
    sizeRemembered_ = remembered.isValid();
    const QSize usable = (room * 2 / 3).expandedTo(minimumSizeHint());
    resize((sizeRemembered_ ? remembered : size().expandedTo(usable)).boundedTo(room));
    QMdiSubWindow* before = activeBefore_.data();
    if (!before || before == this || !before->isVisible() || before->isMinimized() || before->isMaximized())
        return KeepInsideArea();
    QStyleOptionTitleBar option;
    option.initFrom(this);
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
    QPoint at = before->pos() + QPoint(step, step);
    // Past the area's edge the cascade starts again at the top left.
    if (at.x() + width() > room.width() || at.y() + height() > room.height()) at = QPoint(0, 0);
    move(at);
    KeepInsideArea();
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
    if (!event->isAccepted()) {
        closeApproved_ = false;
        return;
    }
    if (sizeKey_ && placed_ && !isMaximized() && !isMinimized())
        context_.Remember(sizeKey_, SizeText(size()));
}

void TBaseMDIChild::keyPressEvent(QKeyEvent* event) {
    if (IsHelpKey(event, helpContext_)) {
        ShowHelp();
        return;
    }
    QMdiSubWindow::keyPressEvent(event);
}
