#include "label/font_height.h"

#include <algorithm>

#include "platform/winstr.h"

int32_t FontPointsOf(const char* text) {
    return static_cast<int32_t>(std::clamp<int64_t>(ParseDecimal(text), -kFontPointsLimit, kFontPointsLimit));
}

int32_t PointsToHeight(int32_t points, int32_t dpi) {
    return -MulDiv(points, dpi, 72);
}

int32_t HeightToPoints(int32_t height, int32_t dpi) {
    return -MulDiv(height, 72, dpi);
}
