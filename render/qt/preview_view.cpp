#include "render/qt/preview_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>

#include "render/printout.h"
#include "render/qt/qpainter_surface.h"
#include "resources/qt/resource_icons.h"

namespace {

const QColor kGrey(192, 192, 192);
constexpr int kScrollStep = 20;  // pixels per scroll bar arrow

QRect ToQRect(const DeviceRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

TPreviewView::TPreviewView(QPrinter& printer, QWidget* parent)
    : QAbstractScrollArea(parent), printer_(printer) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(MagnifierCursor());
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setSingleStep(kScrollStep);
    caps_ = QPainterSurface::CapsOf(&printer_);
}

void TPreviewView::SetPrintout(Printout* printout) {
    printout_ = printout;
    page_ = 1;
    pageCount_ = -1;
    // The printer may have turned since the last request (orientation advice,
    // page setup); a page of another shape is fitted anew.
    const DeviceCaps caps = QPainterSurface::CapsOf(&printer_);
    if (geometry_.Fitted() && (caps.horzRes != caps_.horzRes || caps.vertRes != caps_.vertRes)) {
        caps_ = caps;
        geometry_.Fit(caps_.horzRes, caps_.vertRes, viewport()->width(), viewport()->height());
        SyncScrollBars();
    }
    caps_ = caps;
    viewport()->update();
    emit viewChanged();
}

void TPreviewView::GoTo(int page) {
    if (page == page_) return;
    page_ = page;
    viewport()->update();
    emit viewChanged();
}

void TPreviewView::FirstPage() {
    if (page_ > 1) GoTo(1);
}

void TPreviewView::PreviousPage() {
    if (page_ > 1) GoTo(page_ - 1);
}

void TPreviewView::NextPage() {
    if (page_ < pageCount_) GoTo(page_ + 1);
}

void TPreviewView::LastPage() {
    if (pageCount_ > page_) GoTo(pageCount_);
}

void TPreviewView::EnsureFitted() {
    if (geometry_.Fitted()) return;
    geometry_.Fit(caps_.horzRes, caps_.vertRes, viewport()->width(), viewport()->height());
    SyncScrollBars();
}

bool TPreviewView::ZoomIn(const QPoint& at) {
    EnsureFitted();
    if (!geometry_.ZoomIn(at.x(), at.y())) return false;
    SyncScrollBars();
    viewport()->update();
    emit viewChanged();
    return true;
}

bool TPreviewView::ZoomOut(const QPoint& at) {
    EnsureFitted();
    if (!geometry_.ZoomOut(at.x(), at.y())) return false;
    SyncScrollBars();
    viewport()->update();
    emit viewChanged();
    return true;
}

void TPreviewView::SyncScrollBars() {
    syncing_ = true;
    horizontalScrollBar()->setRange(0, geometry_.RangeX());
    verticalScrollBar()->setRange(0, geometry_.RangeY());
    horizontalScrollBar()->setPageStep(std::max(1, geometry_.ClientW()));
    verticalScrollBar()->setPageStep(std::max(1, geometry_.ClientH()));
    horizontalScrollBar()->setValue(geometry_.ScrollX());
    verticalScrollBar()->setValue(geometry_.ScrollY());
    syncing_ = false;
}

void TPreviewView::scrollContentsBy(int, int) {
    if (syncing_) return;
    geometry_.ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
    viewport()->update();
}

void TPreviewView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (!geometry_.Fitted()) return;
    geometry_.Resize(viewport()->width(), viewport()->height());
    SyncScrollBars();
    viewport()->update();
}

void TPreviewView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    Paint(painter, event->rect());
}

void TPreviewView::Paint(QPainter& painter, const QRect& exposed) {
    EnsureFitted();
    painter.fillRect(exposed, Qt::white);
    const DeviceRect page = geometry_.PageInClient();
    const int offX = geometry_.OffsetX(), offY = geometry_.OffsetY();
    const int dispW = geometry_.DisplayW(), dispH = geometry_.DisplayH();
    painter.save();
    painter.setPen(Qt::black);
    if (offX > 0) {
        painter.fillRect(QRect(QPoint(exposed.left(), exposed.top()), QPoint(offX - 1, exposed.bottom())),
                         kGrey);
        painter.fillRect(
            QRect(QPoint(offX + dispW, exposed.top()), QPoint(exposed.right(), exposed.bottom())), kGrey);
        painter.drawLine(offX, offY, offX, offY + dispH);
        painter.drawLine(offX + dispW, offY, offX + dispW, offY + dispH);
    }
    if (offY > 0) {
        painter.fillRect(QRect(QPoint(exposed.left(), exposed.top()), QPoint(exposed.right(), offY - 1)),
                         kGrey);
        painter.fillRect(
            QRect(QPoint(exposed.left(), offY + dispH), QPoint(exposed.right(), exposed.bottom())), kGrey);
        painter.drawLine(offX, offY, offX + dispW, offY);
        painter.drawLine(offX, offY + dispH, offX + dispW, offY + dispH);
    }
    painter.restore();
    if (!printout_) return;

    const DeviceRect visible = geometry_.VisibleDevicePart(
        DeviceRect{exposed.left(), exposed.top(), exposed.right() + 1, exposed.bottom() + 1});
    painter.save();
    painter.setClipRect(ToQRect(page).intersected(exposed));
    painter.translate(page.left, page.top);
    painter.scale(static_cast<double>(dispW) / caps_.horzRes, static_cast<double>(dispH) / caps_.vertRes);
    QPainterSurface surface(painter, caps_, &printer_);
    if (pageCount_ < 0) {
        pageCount_ = printout_->PageCount(surface);
        emit viewChanged();
    }
    if (!printout_->PageExists(surface, page_)) {
        painter.restore();
        painter.fillRect(exposed, Qt::white);
        return;
    }
    surface.SetVisiblePart(visible);
    printout_->StartJob();
    printout_->StartDocument(page_, page_, Printout::kFlags);
    printout_->DrawPage(surface, page_, DeviceRect{0, 0, caps_.horzRes, caps_.vertRes}, Printout::kFlags);
    printout_->FinishDocument();
    printout_->FinishJob();
    painter.restore();
}

void TPreviewView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        ZoomIn(event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        ZoomOut(event->position().toPoint());
    } else {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    event->accept();
}

void TPreviewView::mouseReleaseEvent(QMouseEvent* event) {
    // The press did the zoom; its release belongs to it.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TPreviewView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // One zoom step per notch of the wheel, around the mouse.
    wheelZoom_ += event->angleDelta().y();
    const QPoint at = event->position().toPoint();
    while (wheelZoom_ >= 120) {
        wheelZoom_ -= 120;
        ZoomIn(at);
    }
    while (wheelZoom_ <= -120) {
        wheelZoom_ += 120;
        ZoomOut(at);
    }
    event->accept();
}

void TPreviewView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_PageUp) {
        PreviousPage();
    } else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_PageDown) {
        NextPage();
    } else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Home) {
        FirstPage();
    } else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_End) {
        LastPage();
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}
