#include "label/label_settings.h"

LabelSettings::LabelSettings() {
    StampKinds();
}

const STPrintDefault& LabelSettings::Format(LabelKind kind) const {
    return kind == LabelKind::Booklet ? BookletFormat : InlayFormat;
}

STPrintDefault& LabelSettings::Format(LabelKind kind) {
    return kind == LabelKind::Booklet ? BookletFormat : InlayFormat;
}

const STFonts& LabelSettings::Fonts(LabelKind kind) const {
    return kind == LabelKind::Booklet ? BookletFonts : InlayFonts;
}

STFonts& LabelSettings::Fonts(LabelKind kind) {
    return kind == LabelKind::Booklet ? BookletFonts : InlayFonts;
}

void LabelSettings::MarkLoaded() {
    StampKinds();
    for (LabelKind kind : {LabelKind::Inlay, LabelKind::Booklet}) {
        Format(kind).Loaded = 1;
        Fonts(kind).Loaded = 1;
    }
}

void LabelSettings::StampKinds() {
    for (LabelKind kind : {LabelKind::Inlay, LabelKind::Booklet}) {
        Format(kind).Kind = KindCode(kind);
        Fonts(kind).Kind = KindCode(kind);
    }
}
