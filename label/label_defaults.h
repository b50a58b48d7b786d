#pragma once

#include "label/st_fonts.h"
#include "label/st_print_default.h"

// The application's default label settings of both kinds, each record with
// its Kind set.
struct LabelDefaults {
    LabelDefaults();

    STPrintDefault InlayFormat;
    STFonts InlayFonts;
    STPrintDefault BookletFormat;
    STFonts BookletFonts;
};
