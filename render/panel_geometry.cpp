#include "render/panel_geometry.h"

#include "platform/winstr.h"

int PanelCount(const SheetGeometry& g) {
    return g.Kind == LabelKind::Booklet && g.TwoPanels ? 2 : 1;
}

int32_t PanelHeight(const DeviceScale& scale, const SheetGeometry& g) {
    return g.Kind == LabelKind::Inlay ? scale.MmToDeviceY(g.InlayH) : scale.MmToDeviceY(g.BookletH);
}

PanelRect PlacePanel(const DeviceScale& scale, const SheetGeometry& g, int half) {
    PanelRect p;
    int64_t width;
    int64_t x = scale.MmToDeviceX(g.OffsetX);
    if (g.Kind == LabelKind::Inlay) {
        width = scale.MmToDeviceX(g.InlayW - 2.0 * g.EdgeW);
        p.spine = scale.MmToDeviceX(g.EdgeW);
        p.left = SaturateToInt32(x + p.spine - scale.physX);
    } else {
        width = scale.MmToDeviceX(g.BookletW);
        bool rightHand = PanelCount(g) == 2 && half == 1;
        p.left = SaturateToInt32(x + (rightHand ? width : 0) - scale.physX);
    }
    p.top = SaturateToInt32(int64_t{scale.MmToDeviceY(g.OffsetY)} - scale.physY);
    p.right = SaturateToInt32(int64_t{p.left} + width);
    p.bottom = SaturateToInt32(int64_t{p.top} + PanelHeight(scale, g));
    return p;
}
