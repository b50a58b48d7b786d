#pragma once

#include <QAbstractScrollArea>

#include "render/draw_surface.h"
#include "render/preview_geometry.h"

class Printout;
class QPrinter;

// The page area of the page preview: one sheet of a printout drawn as the
// printer would print it, scaled onto the window. The printout lays out and
// draws in the printer's device units on a surface that answers with the
// printer's caps and measures text on the printer, so lines and pages break
// as on paper and text stays proportional at every zoom. Only the part of the
// sheet that the window shows is drawn.
//
// Left click zooms in and right click out around the mouse, Ctrl+wheel zooms
// around the mouse, the wheel scrolls, Page Up and Page Down turn the page,
// Home and End go to the first and the last page.
class TPreviewView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // printer is read for its page and metrics each time a printout is set.
    TPreviewView(QPrinter& printer, QWidget* parent = nullptr);

    // Shows page 1 of printout (not owned; null shows nothing), counted anew.
    void SetPrintout(Printout* printout);
    Printout* CurrentPrintout() const { return printout_; }

    int Page() const { return page_; }
    // -1 until the first paint has counted the pages.
    int PageCount() const { return pageCount_; }
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();

    int Zoom() const { return geometry_.Zoom(); }
    const PreviewGeometry& Geometry() const { return geometry_; }
    // One step around a point of the viewport; false at the limit.
    bool ZoomIn(const QPoint& at);
    bool ZoomOut(const QPoint& at);

    // Paints the exposed part of the viewport: white, the grey space around
    // the page, the page's black edge and the visible part of the sheet.
    void Paint(QPainter& painter, const QRect& exposed);

    QSize sizeHint() const override { return QSize(480, 600); }

signals:
    // The page, the page count or the zoom changed.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void EnsureFitted();
    void SyncScrollBars();
    void GoTo(int page);

    QPrinter& printer_;
    DeviceCaps caps_;
    Printout* printout_ = nullptr;
    int page_ = 1;
    int pageCount_ = -1;
    PreviewGeometry geometry_;
    bool syncing_ = false;
    int wheelZoom_ = 0;  // Ctrl+wheel angle not yet turned into a step
};
