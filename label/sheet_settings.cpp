#include "label/sheet_settings.h"

namespace {

const char* const kKeys[SheetSettings::kTextCount] = {"Booklet_W",   "Booklet_H", "Inlay_W",  "Inlay_H",
                                                      "InlayEdge_W", "BookletX",  "BookletY", "InlayX",
                                                      "InlayY",      "Inlay2X",   "Inlay2Y"};

// The file keeps the offsets first, then the sizes.
const int kFileOrder[SheetSettings::kTextCount] = {5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4};

// Field index of edit control 230 + i: offsets 230..235, sizes 236..240.
const int kControlField[SheetSettings::kTextCount] = {5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4};

}  // namespace

char* SheetSettings::Text(int index) {
    return const_cast<char*>(static_cast<const SheetSettings*>(this)->Text(index));
}

const char* SheetSettings::Text(int index) const {
    const char* const texts[kTextCount] = {Booklet_W, Booklet_H, Inlay_W, Inlay_H, InlayEdge_W, BookletX,
                                           BookletY,  InlayX,    InlayY,  Inlay2X, Inlay2Y};
    return index >= 0 && index < kTextCount ? texts[index] : nullptr;
}

char* SheetSettings::TextByControl(int controlId) {
    return const_cast<char*>(static_cast<const SheetSettings*>(this)->TextByControl(controlId));
}

const char* SheetSettings::TextByControl(int controlId) const {
    int i = controlId - kFirstControl;
    return i >= 0 && i < kTextCount ? Text(kControlField[i]) : nullptr;
}

const char* SheetSettings::Key(int index) {
    return index >= 0 && index < kTextCount ? kKeys[index] : nullptr;
}

int SheetSettings::StoredOrder(int i) {
    return i >= 0 && i < kTextCount ? kFileOrder[i] : -1;
}
