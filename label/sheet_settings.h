#pragma once

#include <cstdint>

// Nominal label sizes and the printer offsets of the three sheet positions, in
// millimetres as decimal text, plus two flags. Kept as text exactly as read or
// typed; converted to numbers where a sheet is laid out. A field holds any
// normalised value in full: 29 characters read give at most 32.
struct SheetSettings {
    static constexpr int kTextCount = 11;
    static constexpr int kTextSize = 33;
    static constexpr int kFirstControl = 230;  // edit ids 230..240 of the form setup dialog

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

    // Field i (0..10) in the order above; null when out of range.
    char* Text(int index);
    const char* Text(int index) const;
    // The text shown by edit control id (230..240); null for any other id.
    char* TextByControl(int controlId);
    const char* TextByControl(int controlId) const;
    // Stored key name of field i.
    static const char* Key(int index);
    // Field i of the order in which the settings file keeps the texts:
    // the offsets first, then the sizes.
    static int StoredOrder(int i);
};
