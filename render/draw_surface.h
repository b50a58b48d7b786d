#pragma once

#include <cstdint>

#include "label/log_font.h"
#include "resources/bitmap_ids.h"

struct DeviceRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct TextExtent {
    int32_t width = 0;
    int32_t height = 0;
};

// What a page layout needs to know of its device.
struct DeviceCaps {
    int32_t horzRes = 0;      // printable width in pixels
    int32_t vertRes = 0;      // printable height in pixels
    int32_t horzSizeMm = 0;   // printable width in millimetres
    int32_t vertSizeMm = 0;   // printable height in millimetres
    int32_t physOffsetX = 0;  // unprintable margin, pixels
    int32_t physOffsetY = 0;
    int32_t logPixelsY = 0;  // vertical pixels per inch
    bool canStretchDib = true;
    bool canStretchBlt = true;
};

enum class TextAlign { LeftTop, CenterTop };

// The drawing operations every page printout uses, in the device units of the
// target printer. Texts are UTF-8.
class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    virtual DeviceCaps Caps() const = 0;

    virtual void SelectFont(const LogFont& font) = 0;
    virtual void SetTextColor(uint32_t rgb) = 0;  // plain RGB, red in the low byte
    virtual void SetTextAlign(TextAlign align) = 0;
    virtual void SetTransparentBackground() = 0;
    // Width and height of the text's box in the selected font, unrotated.
    virtual TextExtent MeasureText(const char* text) = 0;
    // Draws text at the reference point (x, y), clipped to clip, without
    // filling its background. With an escapement of 900 the text runs upward
    // from the reference point, with -900 downward.
    virtual void DrawText(int32_t x, int32_t y, const DeviceRect& clip, const char* text) = 0;

    virtual void SelectBlackPen() = 0;
    virtual void SelectDottedPen() = 0;  // black, width 1
    virtual void SelectWhiteBrush() = 0;
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    // Line from the current position to (x, y), end point excluded; (x, y)
    // becomes the current position.
    virtual void LineTo(int32_t x, int32_t y) = 0;
    virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;

    virtual void StretchBitmap(BitmapId bitmap, const DeviceRect& dest) = 0;
    virtual void FillWhite() = 0;

    // Remembers the selected font, pen, brush, colour and alignment; Restore
    // brings them back. Every drawing call of a printout is bracketed by these.
    virtual void SaveSelections() = 0;
    virtual void RestoreSelections() = 0;
};
