#include "catalog/disc_label_design.h"

#include "catalog/datentraeger_data.h"
#include "label/label_design.h"

void StoreLabelDesign(SDatentraegerData& disc, const LabelDesign& design) {
    const bool booklet = design.Kind() == LabelKind::Booklet;
    design.StoreInto(booklet ? disc.BookletFormat : disc.InlayFormat);
    static_cast<FontSet&>(booklet ? disc.BookletFonts : disc.InlayFonts) = design.Fonts();
    disc.Modified = 1;
}
