#include "render/test_sheet_printout.h"

#include "platform/winstr.h"
#include "render/device_scale.h"
#include "render/saved_selections.h"

namespace {

// Corners are computed in 64 bits from saturated conversions and only then
// brought into the device's coordinate range.
void Polyline(DrawSurface& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3) {
    s.MoveTo(SaturateToInt32(x1), SaturateToInt32(y1));
    s.LineTo(SaturateToInt32(x2), SaturateToInt32(y2));
    s.LineTo(SaturateToInt32(x3), SaturateToInt32(y3));
}

void CornerMarks(DrawSurface& s, int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t armX,
                 int64_t armY) {
    Polyline(s, left, top + armY, left, top, left + armX, top);
    Polyline(s, right - armX, top, right, top, right, top + armY);
    Polyline(s, right, bottom - armY, right, bottom, right - armX, bottom);
    Polyline(s, left, bottom - armY, left, bottom, left + armX, bottom);
}

}  // namespace

TPrintoutZindoTest::TPrintoutZindoTest(std::string title, const SheetGeometry& geometry)
    : Printout(std::move(title)), geometry_(geometry) {}

void TPrintoutZindoTest::GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) {
    minPage = maxPage = fromPage = toPage = 0;
}

void TPrintoutZindoTest::DrawPage(DrawSurface& s, int /*page*/, const DeviceRect& /*pageRect*/,
                                  int /*flags*/) {
    const DeviceScale scale = DeviceScale::FromCaps(s.Caps());
    const int64_t armX = scale.MmToDeviceX(10.0);
    const int64_t armY = scale.MmToDeviceY(10.0);

    SavedSelections saved(s);
    s.SetTransparentBackground();
    s.SelectBlackPen();
    for (int half = 1; half <= PanelCount(geometry_); ++half) {
        const PanelRect p = PlacePanel(scale, geometry_, half);
        CornerMarks(s, p.left, p.top, p.right, p.bottom, armX, armY);
        if (p.spine > 0) {
            int64_t outerLeft = int64_t{p.left} - p.spine, outerRight = int64_t{p.right} + p.spine;
            Polyline(s, p.left, p.top, outerLeft, p.top, outerLeft, p.top + armY);
            Polyline(s, outerLeft, p.bottom - armY, outerLeft, p.bottom, p.left, p.bottom);
            Polyline(s, p.right, p.top, outerRight, p.top, outerRight, p.top + armY);
            Polyline(s, outerRight, p.bottom - armY, outerRight, p.bottom, p.right, p.bottom);
        }
    }
}
