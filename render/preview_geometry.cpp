#include "render/preview_geometry.h"

#include <algorithm>

namespace {

int32_t Range(int32_t display, int32_t client) {
    return display > client ? display - client : 0;
}

// floor(a / b) and ceil(a / b) for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}

}  // namespace

void PreviewGeometry::Fit(int32_t printerW, int32_t printerH, int32_t clientW, int32_t clientH) {
    printerW_ = std::max<int32_t>(printerW, 1);
    printerH_ = std::max<int32_t>(printerH, 1);
    clientW_ = std::max<int32_t>(clientW, 0);
    clientH_ = std::max<int32_t>(clientH, 0);
    int64_t fitH = clientH_;
    int64_t fitW = fitH * printerW_ / printerH_;
    if (clientW_ < fitW) {
        fitW = clientW_;
        fitH = fitW * printerH_ / printerW_;
    }
    // A window too small to show anything still shows a page of one pixel.
    baseW_ = std::max<int32_t>(1, static_cast<int32_t>(fitW / kFitZoom));
    baseH_ = std::max<int32_t>(1, static_cast<int32_t>(fitH / kFitZoom));
    zoom_ = kFitZoom;
    fitted_ = true;
    scrollX_ = scrollY_ = 0;
    UpdateRanges();
}

void PreviewGeometry::UpdateRanges() {
    rangeX_ = Range(DisplayW(), clientW_);
    rangeY_ = Range(DisplayH(), clientH_);
    scrollX_ = std::clamp(scrollX_, 0, rangeX_);
    scrollY_ = std::clamp(scrollY_, 0, rangeY_);
}

void PreviewGeometry::Resize(int32_t clientW, int32_t clientH) {
    clientW_ = std::max<int32_t>(clientW, 0);
    clientH_ = std::max<int32_t>(clientH, 0);
    scrollX_ = scrollY_ = 0;
    UpdateRanges();
}

bool PreviewGeometry::ZoomIn(int32_t x, int32_t y) {
    return Step(+1, x, y);
}

bool PreviewGeometry::ZoomOut(int32_t x, int32_t y) {
    return Step(-1, x, y);
}

bool PreviewGeometry::Step(int delta, int32_t x, int32_t y) {
    const int old = zoom_;
    if (old + delta < kMinZoom || old + delta > kMaxZoom) return false;
    // The page point under the mouse at the old zoom, then at the new one.
    const int64_t pageX = int64_t{x} + scrollX_ - OffsetX();
    const int64_t pageY = int64_t{y} + scrollY_ - OffsetY();
    zoom_ = old + delta;
    rangeX_ = Range(DisplayW(), clientW_);
    rangeY_ = Range(DisplayH(), clientH_);
    const int64_t posX = rangeX_ == 0 ? 0 : pageX * zoom_ / old - clientW_ / 2;
    const int64_t posY = rangeY_ == 0 ? 0 : pageY * zoom_ / old - clientH_ / 2;
    scrollX_ = static_cast<int32_t>(std::clamp<int64_t>(posX, 0, rangeX_));
    scrollY_ = static_cast<int32_t>(std::clamp<int64_t>(posY, 0, rangeY_));
    return true;
}

void PreviewGeometry::ScrollTo(int32_t x, int32_t y) {
    scrollX_ = std::clamp(x, 0, rangeX_);
    scrollY_ = std::clamp(y, 0, rangeY_);
}

int32_t PreviewGeometry::OffsetX() const {
    return DisplayW() < clientW_ ? (clientW_ - DisplayW()) / 2 : 0;
}

int32_t PreviewGeometry::OffsetY() const {
    return DisplayH() < clientH_ ? (clientH_ - DisplayH()) / 2 : 0;
}

DeviceRect PreviewGeometry::PageInClient() const {
    const int32_t left = OffsetX() - scrollX_;
    const int32_t top = OffsetY() - scrollY_;
    return DeviceRect{left, top, left + DisplayW(), top + DisplayH()};
}

DeviceRect PreviewGeometry::VisibleDevicePart(const DeviceRect& client) const {
    const DeviceRect page = PageInClient();
    const int64_t left = std::max(client.left, page.left) - int64_t{page.left};
    const int64_t top = std::max(client.top, page.top) - int64_t{page.top};
    const int64_t right = std::min(client.right, page.right) - int64_t{page.left};
    const int64_t bottom = std::min(client.bottom, page.bottom) - int64_t{page.top};
    if (right <= left || bottom <= top) return DeviceRect{};
    // Screen pixels to device pixels, rounded outward, one screen pixel more.
    const int64_t dispW = DisplayW(), dispH = DisplayH();
    DeviceRect part;
    part.left = static_cast<int32_t>(FloorDiv((left - 1) * printerW_, dispW));
    part.top = static_cast<int32_t>(FloorDiv((top - 1) * printerH_, dispH));
    part.right = static_cast<int32_t>(CeilDiv((right + 1) * printerW_, dispW));
    part.bottom = static_cast<int32_t>(CeilDiv((bottom + 1) * printerH_, dispH));
    return part;
}
