#pragma once

#include "label/st_fonts.h"
#include "label/st_print_default.h"

// The application's default label settings of both kinds, as kept in the
// settings file.
struct LabelDefaults {
    STPrintDefault InlayFormat;
    STFonts InlayFonts;
    STPrintDefault BookletFormat;
    STFonts BookletFonts;

    // Reads all four records (inlay format, booklet format, booklet fonts,
    // inlay fonts) with Kind set and Loaded = 1.
    void Load();
};
