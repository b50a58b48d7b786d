#pragma once

#include "label/st_fonts.h"
#include "label/st_print_default.h"

// The label settings of both kinds, booklet and inlay: a format and a font set
// each, every record with its Kind set.
struct LabelSettings {
    LabelSettings();

    STPrintDefault InlayFormat;
    STFonts InlayFonts;
    STPrintDefault BookletFormat;
    STFonts BookletFonts;
};
