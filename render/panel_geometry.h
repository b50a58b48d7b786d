#pragma once

#include <cstdint>

#include "label/label_kind.h"
#include "render/device_scale.h"

// Where a label sits on the sheet and how large it is, in millimetres. The
// label printout and the test sheets both place their panels from this, so a
// calibration mark lands on the label's own pixel.
struct PanelGeometry {
    LabelKind Kind = LabelKind::Booklet;
    bool TwoPanels = false;  // booklet only: two panels side by side
    double OffsetX = 0.0;    // booklet: panel's left edge; inlay: left spine strip's outer edge
    double OffsetY = 0.0;
    double BookletW = 0.0;
    double BookletH = 0.0;
    double InlayW = 0.0;  // full width including both spine strips
    double InlayH = 0.0;
    double EdgeW = 0.0;  // one spine strip
};

// One panel in device pixels. For an inlay, the back panel, with the spine
// strips (left - spine .. left) and (right .. right + spine) beside it.
struct PanelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t spine = 0;  // 0 for a booklet
};

// Panels per sheet: 2 for a double-sided booklet, else 1.
int PanelCount(const PanelGeometry& g);

// Panel height in device pixels (the booklet's or the inlay's).
int32_t PanelHeight(const DeviceScale& scale, const PanelGeometry& g);

// Places panel half (1 or 2) of the sheet: each length converted on its own
// with truncation, then left = X + spine - physX, top = Y - physY. Half 1 of a
// double-sided booklet is the right-hand panel. Results saturate at the int32
// range.
PanelRect PlacePanel(const DeviceScale& scale, const PanelGeometry& g, int half = 1);
