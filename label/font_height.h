#pragma once

#include <cstdint>

// The largest magnitudes a font of a file keeps: heights and widths in
// device units, point sizes; escapements are angles within one turn.
constexpr int32_t kFontHeightLimit = 16384;
constexpr int32_t kFontPointsLimit = 4096;
constexpr int32_t kFullTurn = 3600;  // tenths of a degree
constexpr int32_t kFontWeightLimit = 1000;

// A point size text (a Font size field) as a number within the limit.
int32_t FontPointsOf(const char* text);

// Point size <-> LogFont height on a device with dpi vertical dots per inch,
// rounded like MulDiv: 8 points at 96 dpi give -11, -16 gives 12 points.
int32_t PointsToHeight(int32_t points, int32_t dpi);
int32_t HeightToPoints(int32_t height, int32_t dpi);
