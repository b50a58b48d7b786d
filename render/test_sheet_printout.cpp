#include "render/test_sheet_printout.h"

#include <algorithm>
#include <limits>

#include "platform/winstr.h"
#include "render/device_scale.h"

namespace {

// Corners are computed in 64 bits from saturated conversions and only then
// brought into the device's coordinate range.
int32_t Sum(int64_t v) {
    return SaturateToInt32(v);
}

}  // namespace

TPrintoutZindoTest::TPrintoutZindoTest(std::string title, const TestSheetGeometry& geometry)
    : Printout(std::move(title)), geometry_(geometry) {}

void TPrintoutZindoTest::GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) {
    minPage = maxPage = fromPage = toPage = 0;
}

void TPrintoutZindoTest::Polyline(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3) {
    surface_->MoveTo(Sum(x1), Sum(y1));
    surface_->LineTo(Sum(x2), Sum(y2));
    surface_->LineTo(Sum(x3), Sum(y3));
}

void TPrintoutZindoTest::CornerMarks(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t armX,
                                     int64_t armY) {
    Polyline(left, top + armY, left, top, left + armX, top);
    Polyline(right - armX, top, right, top, right, top + armY);
    Polyline(right, bottom - armY, right, bottom, right - armX, bottom);
    Polyline(left, bottom - armY, left, bottom, left + armX, bottom);
}

void TPrintoutZindoTest::DrawPage(int /*page*/, const DeviceRect& /*pageRect*/, int /*flags*/) {
    if (!surface_) return;
    const TestSheetGeometry& g = geometry_;
    DeviceScale scale = DeviceScale::FromCaps(surface_->Caps());
    bool inlay = g.Kind == LabelKind::Inlay;
    int32_t width = inlay ? scale.MmToDeviceX(g.InlayW - 2.0 * g.EdgeW) : scale.MmToDeviceX(g.BookletW);
    int32_t height = inlay ? scale.MmToDeviceY(g.InlayH) : scale.MmToDeviceY(g.BookletH);
    int32_t spine = inlay ? scale.MmToDeviceX(g.EdgeW) : 0;
    int64_t left = int64_t{scale.MmToDeviceX(g.OffsetX)} + spine - scale.physX;
    int64_t top = int64_t{scale.MmToDeviceY(g.OffsetY)} - scale.physY;
    int64_t right = left + width;
    int64_t bottom = top + height;
    int64_t armX = scale.MmToDeviceX(10.0);
    int64_t armY = scale.MmToDeviceY(10.0);

    surface_->SaveSelections();
    surface_->SetTransparentBackground();
    surface_->SelectBlackPen();
    CornerMarks(left, top, right, bottom, armX, armY);
    if (!inlay && g.TwoPanels) CornerMarks(right, top, 2 * right - left, bottom, armX, armY);
    if (inlay && spine > 0) {
        Polyline(left, top, left - spine, top, left - spine, top + armY);
        Polyline(left - spine, bottom - armY, left - spine, bottom, left, bottom);
        Polyline(right, top, right + spine, top, right + spine, top + armY);
        Polyline(right + spine, bottom - armY, right + spine, bottom, right, bottom);
    }
    surface_->RestoreSelections();
}
