#include "label/label_defaults.h"

#include "label/label_kind.h"

void LabelDefaults::Load() {
    InlayFormat.Kind = KindCode(LabelKind::Inlay);
    InlayFormat.LoadDefaults("INLAY");
    BookletFormat.Kind = KindCode(LabelKind::Booklet);
    BookletFormat.LoadDefaults("BOOKLET");
    BookletFonts.Kind = KindCode(LabelKind::Booklet);
    BookletFonts.LoadDefaults("BOOKLET");
    InlayFonts.Kind = KindCode(LabelKind::Inlay);
    InlayFonts.LoadDefaults("INLAY");
}
