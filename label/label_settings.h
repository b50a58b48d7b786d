#pragma once

#include "label/label_kind.h"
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

    const STPrintDefault& Format(LabelKind kind) const;
    STPrintDefault& Format(LabelKind kind);
    const STFonts& Fonts(LabelKind kind) const;
    STFonts& Fonts(LabelKind kind);

    // Every record gets the code of its kind again and Loaded = 1: the
    // settings are complete, whether read or copied from the defaults.
    void MarkLoaded();

private:
    void StampKinds();
};
