#include "ui/qt/base_mdi_child.h"

#include <cstdio>
#include <string>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "resources/qt/resource_icons.h"
#include "ui/qt/app_context.h"
#include "ui/qt/mdi_dialog.h"

TBaseMDIChild::TBaseMDIChild(AppContext& context, const QString& title, QWidget* client)
    : services_(context, *this) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    if (client) setWidget(client);
    if (QMdiArea* area = Context().ChildArea()) {
        activeBefore_ = area->activeSubWindow();
        area->addSubWindow(this);
    }
}

TBaseMDIChild::~TBaseMDIChild() = default;

int TBaseMDIChild::ShowMessage(const std::string& text, unsigned flags) {
    return services_.ShowMessage(text, flags);
}

int TBaseMDIChild::ShowMessageRes(int id, unsigned flags, const char* arg1, const char* arg2) {
    return services_.ShowMessageRes(id, flags, arg1, arg2);
}

void TBaseMDIChild::SetCaptionRes(int id, const char* arg1, const char* arg2) {
    setWindowTitle(ChildWindowServices::CaptionRes(id, arg1, arg2));
}

void TBaseMDIChild::SetChildIcon(const char* name) {
    setWindowIcon(NamedIcon(name));
}

void TBaseMDIChild::ShowHelp() {
    services_.ShowHelp();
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
    if (wasShown_) return;
    if (!isMaximized() && !isMinimized()) Place();
    wasShown_ = true;
    FirstShown();
}

void TBaseMDIChild::Place() {
    const QSize room = Room();
    if (room.isEmpty()) return;
    const QSize remembered = sizeKey_ ? SizeOf(Context().Remembered(sizeKey_)) : QSize();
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
    return services_.QueryHelp(id);
}

bool TBaseMDIChild::ExecuteCommand(int id) {
    return services_.ExecuteHelp(id);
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
    if (sizeKey_ && wasShown_ && !isMaximized() && !isMinimized())
        Context().Remember(sizeKey_, SizeText(size()));
}

void TBaseMDIChild::keyPressEvent(QKeyEvent* event) {
    if (services_.HandleHelpKey(event)) return;
    QMdiSubWindow::keyPressEvent(event);
}
