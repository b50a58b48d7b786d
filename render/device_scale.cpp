#include "render/device_scale.h"

#include <cmath>
#include <limits>

namespace {

float PerMm(int32_t pixels, int32_t mm) {
    return mm == 0 ? 0.0f : static_cast<float>(pixels) / static_cast<float>(mm);
}

int32_t Truncate(double mm, float perMm) {
    double v = std::trunc(mm * static_cast<double>(perMm));
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

DeviceScale DeviceScale::FromCaps(const DeviceCaps& caps) {
    DeviceScale scale;
    scale.pxPerMmX = PerMm(caps.horzRes, caps.horzSizeMm);
    scale.pxPerMmY = PerMm(caps.vertRes, caps.vertSizeMm);
    scale.physX = caps.physOffsetX;
    scale.physY = caps.physOffsetY;
    return scale;
}

int32_t DeviceScale::MmToDeviceX(double mm) const {
    return Truncate(mm, pxPerMmX);
}

int32_t DeviceScale::MmToDeviceY(double mm) const {
    return Truncate(mm, pxPerMmY);
}
