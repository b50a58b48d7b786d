#include "catalog/disc_label_design.h"

#include "catalog/datentraeger_data.h"
#include "label/label_design.h"

void StoreLabelDesign(SDatentraegerData& disc, const LabelDesign& design) {
    LabelSettings& labels = disc.MutableLabels();
    design.StoreInto(labels.Format(design.Kind()));
    static_cast<FontSet&>(labels.Fonts(design.Kind())) = design.Fonts();
    disc.Modified = 1;
}
