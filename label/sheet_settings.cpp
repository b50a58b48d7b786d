#include "label/sheet_settings.h"

namespace {

const char* const kKeys[SheetSettings::kTextCount] = {"BookletX", "BookletY", "InlayX",     "InlayY",
                                                      "Inlay2X",  "Inlay2Y",  "Booklet_W",  "Booklet_H",
                                                      "Inlay_W",  "Inlay_H",  "InlayEdge_W"};

}  // namespace

char* SheetSettings::Text(SheetField field) {
    return const_cast<char*>(static_cast<const SheetSettings*>(this)->Text(field));
}

const char* SheetSettings::Text(SheetField field) const {
    const char* const texts[kTextCount] = {BookletX,  BookletY,  InlayX,  InlayY,  Inlay2X,    Inlay2Y,
                                           Booklet_W, Booklet_H, Inlay_W, Inlay_H, InlayEdge_W};
    return texts[static_cast<int>(field)];
}

const char* SheetSettings::Key(SheetField field) {
    return kKeys[static_cast<int>(field)];
}
