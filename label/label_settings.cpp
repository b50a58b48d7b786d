#include "label/label_settings.h"

#include "label/label_kind.h"

LabelSettings::LabelSettings() {
    InlayFormat.Kind = KindCode(LabelKind::Inlay);
    InlayFonts.Kind = KindCode(LabelKind::Inlay);
    BookletFormat.Kind = KindCode(LabelKind::Booklet);
    BookletFonts.Kind = KindCode(LabelKind::Booklet);
}
