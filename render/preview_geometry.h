#pragma once

#include <cstdint>

#include "render/draw_surface.h"

// Where the page preview shows the printer's page in its window: the fitted
// base size, the zoom step, the scroll position and ranges, and which part of
// the page a window rectangle shows. Window (client) coordinates are screen
// pixels from the client area's top left; page coordinates are the printer's
// device pixels.
//
// The page fills the window at zoom 3 when the window is first laid out; that
// base size is never recomputed, so a larger window only adds space around the
// page. Zooming keeps the page point under the mouse and moves it to the
// middle of the window as far as the scroll ranges allow.
class PreviewGeometry {
public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 20;
    static constexpr int kFitZoom = 3;

    // The printer page in device pixels and the client area it is first shown
    // in: the largest rectangle of the page's aspect that fits becomes zoom 3.
    void Fit(int32_t printerW, int32_t printerH, int32_t clientW, int32_t clientH);
    bool Fitted() const { return fitted_; }

    // A new client size: the ranges follow and the view scrolls to the origin.
    void Resize(int32_t clientW, int32_t clientH);

    // One step in or out around the client point (x, y); false at the limit
    // (nothing changes).
    bool ZoomIn(int32_t x, int32_t y);
    bool ZoomOut(int32_t x, int32_t y);

    // Scroll position, clamped to 0 .. range.
    void ScrollTo(int32_t x, int32_t y);

    int Zoom() const { return zoom_; }
    int32_t PrinterW() const { return printerW_; }
    int32_t PrinterH() const { return printerH_; }
    int32_t BaseW() const { return baseW_; }
    int32_t BaseH() const { return baseH_; }
    int32_t DisplayW() const { return baseW_ * zoom_; }
    int32_t DisplayH() const { return baseH_ * zoom_; }
    int32_t ClientW() const { return clientW_; }
    int32_t ClientH() const { return clientH_; }
    int32_t RangeX() const { return rangeX_; }
    int32_t RangeY() const { return rangeY_; }
    int32_t ScrollX() const { return scrollX_; }
    int32_t ScrollY() const { return scrollY_; }

    // Space left of and above the page when it is smaller than the window
    // (half of what is left over), else 0.
    int32_t OffsetX() const;
    int32_t OffsetY() const;

    // The displayed page in client coordinates (right and bottom exclusive).
    DeviceRect PageInClient() const;
    // The part of the page that the client rectangle shows, in device pixels,
    // widened by one screen pixel on each side so lines on its edges are kept.
    // Empty (right <= left or bottom <= top) when the rectangle misses the page.
    DeviceRect VisibleDevicePart(const DeviceRect& client) const;

private:
    void UpdateRanges();
    bool Step(int delta, int32_t x, int32_t y);

    bool fitted_ = false;
    int32_t printerW_ = 0;
    int32_t printerH_ = 0;
    int32_t baseW_ = 0;
    int32_t baseH_ = 0;
    int zoom_ = kFitZoom;
    int32_t clientW_ = 0;
    int32_t clientH_ = 0;
    int32_t rangeX_ = 0;
    int32_t rangeY_ = 0;
    int32_t scrollX_ = 0;
    int32_t scrollY_ = 0;
};
