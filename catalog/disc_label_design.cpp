#include "catalog/disc_label_design.h"

#include "catalog/datentraeger_data.h"
#include "label/label_design.h"

void StoreLabelDesign(SDatentraegerData& disc, const LabelDesign& design) {
    const bool booklet = design.Kind() == LabelKind::Booklet;
    design.StoreInto(booklet ? disc.MutableBookletFormat() : disc.MutableInlayFormat());
    static_cast<FontSet&>(booklet ? disc.MutableBookletFonts() : disc.MutableInlayFonts()) = design.Fonts();
    disc.Modified = 1;
}
