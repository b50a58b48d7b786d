#pragma once

#include <cstdint>

#include "render/draw_surface.h"

// Device pixels per millimetre and the unprintable margin of a target device.
struct DeviceScale {
    float pxPerMmX = 0.0f;
    float pxPerMmY = 0.0f;
    int32_t physX = 0;
    int32_t physY = 0;

    // HORZRES / HORZSIZE and VERTRES / VERTSIZE; a size of 0 mm gives 0.
    static DeviceScale FromCaps(const DeviceCaps& caps);

    // trunc(mm * pxPerMm): the fraction is dropped, never rounded. Saturates at
    // the int32 range.
    int32_t MmToDeviceX(double mm) const;
    int32_t MmToDeviceY(double mm) const;
};
