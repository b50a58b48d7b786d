#pragma once

#include "label/label_kind.h"
#include "label/sheet_settings.h"

// The three places on a sheet a label is printed at, each with its own
// printer offsets.
enum class SheetPosition { Booklet, Inlay1, Inlay2 };

// Where a label sits on the sheet and how large it is, in millimetres. The
// label printout and the test sheets both place their panels from this, so a
// calibration mark lands on the label's own pixel.
struct SheetGeometry {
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

// The geometry of a label at position: its kind, the offset pair of the
// position, the five sizes, and two panels for a booklet when BookletTwoPages
// is 1.
SheetGeometry SheetGeometryOf(const SheetSettings& sheet, SheetPosition position);
