#pragma once

#include <cstdint>

// The eleven length texts of the sheet settings, in the order the settings
// file keeps them: the offsets of the three sheet positions, then the sizes.
enum class SheetField : int {
    BookletX,
    BookletY,
    InlayX,
    InlayY,
    Inlay2X,
    Inlay2Y,
    BookletWidth,
    BookletHeight,
    InlayWidth,
    InlayHeight,
    SpineWidth,
};

// Nominal label sizes and the printer offsets of the three sheet positions, in
// millimetres as decimal text, plus two flags. Kept as text exactly as read or
// typed; converted to numbers where a sheet is laid out. A field holds any
// normalised value in full: 29 characters read give at most 32.
struct SheetSettings {
    static constexpr int kTextCount = static_cast<int>(SheetField::SpineWidth) + 1;
    static constexpr int kTextSize = 33;

    char Booklet_W[kTextSize] = "118.5";
    char Booklet_H[kTextSize] = "120.0";
    char Inlay_W[kTextSize] = "151.0";
    char Inlay_H[kTextSize] = "117.5";
    char InlayEdge_W[kTextSize] = "7.0";
    char BookletX[kTextSize] = "17.0";
    char BookletY[kTextSize] = "37.0";
    char InlayX[kTextSize] = "24.0";
    char InlayY[kTextSize] = "9.0";
    char Inlay2X[kTextSize] = "24.0";
    char Inlay2Y[kTextSize] = "147.0";
    int32_t PrintFrame = 0;
    int32_t BookletTwoPages = 1;

    char* Text(SheetField field);
    const char* Text(SheetField field) const;
    // Stored key name of field.
    static const char* Key(SheetField field);
    // Field i (0..kTextCount - 1) of the order above.
    static SheetField FieldAt(int i) { return static_cast<SheetField>(i); }
};
