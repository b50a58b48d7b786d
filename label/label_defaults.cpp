#include "label/label_defaults.h"

#include "label/label_kind.h"

LabelDefaults::LabelDefaults() {
    InlayFormat.Kind = KindCode(LabelKind::Inlay);
    InlayFonts.Kind = KindCode(LabelKind::Inlay);
    BookletFormat.Kind = KindCode(LabelKind::Booklet);
    BookletFonts.Kind = KindCode(LabelKind::Booklet);
}
