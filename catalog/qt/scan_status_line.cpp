#include "catalog/qt/scan_status_line.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QStatusBar>
#include <QWidget>
#include <QWindow>

#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"

namespace {
const qint64 kRepaintMs = 50;
const qint64 kEventsMs = 10;
}  // namespace

ScanStatusLine::ScanStatusLine(QStatusBar* statusBar, QWidget* owner)
    : statusBar_(statusBar), owner_(owner ? owner->window() : nullptr) {
    // The owner's widgets, its window and its actions all need watching; the
    // filter lets everything of other windows pass.
    QCoreApplication::instance()->installEventFilter(this);
}

ScanStatusLine::~ScanStatusLine() {
    QCoreApplication::instance()->removeEventFilter(this);
}

QString ScanStatusLine::ReadingText(const QString& folder, int32_t entries) {
    return UiText::tr("Reading %1 - %2 entries so far (Esc cancels)").arg(folder).arg(entries);
}

QString ScanStatusLine::CancelledText() {
    return UiText::tr("Reading the folder was cancelled; nothing was added.");
}

void ScanStatusLine::Reading(const std::string& folder, int32_t entries) {
    pending_ = ReadingText(FromCoreText(ShownPath(folder)), entries);
    hasPending_ = true;
    ProcessPendingEvents();
}

void ScanStatusLine::Status(const char* text) {
    pending_ = FromCoreText(text);
    hasPending_ = true;
}

void ScanStatusLine::ProcessPendingEvents() {
    if (hasPending_ && (!sincePaint_.isValid() || sincePaint_.elapsed() >= kRepaintMs)) Show(pending_);
    // The first call already looks at the events, so a key pressed just before
    // the scan started counts.
    if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventsMs) {
        QCoreApplication::processEvents();
        sinceEvents_.start();
    }
}

void ScanStatusLine::Finish() {
    if (!statusBar_) return;
    if (cancelled_)
        statusBar_->showMessage(CancelledText());
    else
        statusBar_->clearMessage();
}

bool ScanStatusLine::Owns(QObject* watched) const {
    if (!owner_) return false;
    if (auto* window = qobject_cast<QWindow*>(watched)) return window == owner_->windowHandle();
    // A widget, or an action or shortcut that belongs to one.
    for (QObject* object = watched; object; object = object->parent())
        if (auto* widget = qobject_cast<QWidget*>(object)) return widget->window() == owner_;
    return false;
}

void ScanStatusLine::Show(const QString& text) {
    hasPending_ = false;
    sincePaint_.start();
    if (!statusBar_) return;
    statusBar_->showMessage(text);
    statusBar_->repaint();
    ++repaints_;
}

bool ScanStatusLine::eventFilter(QObject* watched, QEvent* event) {
    if (!Owns(watched)) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) cancelled_ = true;
            return true;
        case QEvent::ShortcutOverride:
            event->accept();  // no shortcut: the key arrives as a key press
            return true;
        case QEvent::Shortcut:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}
