#pragma once

#include <cstdint>

#include "label/sheet_geometry.h"
#include "render/device_scale.h"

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
int PanelCount(const SheetGeometry& g);

// Panel height in device pixels (the booklet's or the inlay's).
int32_t PanelHeight(const DeviceScale& scale, const SheetGeometry& g);

// Places panel half (1 or 2) of the sheet: each length converted on its own
// with truncation, then left = X + spine - physX, top = Y - physY. Half 1 of a
// double-sided booklet is the right-hand panel. Results saturate at the int32
// range.
PanelRect PlacePanel(const DeviceScale& scale, const SheetGeometry& g, int half = 1);
