#pragma once

#include <cstdint>

// Point size <-> LogFont height on a device with dpi vertical dots per inch,
// rounded like MulDiv: 8 points at 96 dpi give -11, -16 gives 12 points.
int32_t PointsToHeight(int32_t points, int32_t dpi);
int32_t HeightToPoints(int32_t height, int32_t dpi);
