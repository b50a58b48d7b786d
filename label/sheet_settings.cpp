#include "label/sheet_settings.h"

#include "platform/profile.h"
#include "platform/winstr.h"

namespace {

const char kSection[] = "ZINDO";

const char* const kKeys[SheetSettings::kTextCount] = {"Booklet_W",   "Booklet_H", "Inlay_W",  "Inlay_H",
                                                      "InlayEdge_W", "BookletX",  "BookletY", "InlayX",
                                                      "InlayY",      "Inlay2X",   "Inlay2Y"};

// The file keeps the offsets first, then the sizes.
const int kFileOrder[SheetSettings::kTextCount] = {5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4};

// Field index of edit control 230 + i: offsets 230..235, sizes 236..240.
const int kControlField[SheetSettings::kTextCount] = {5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4};

int32_t ReadFlag(const char* key, const char* defaultValue, const char* file) {
    char text[31];
    ReadProfileString(kSection, key, defaultValue, text, sizeof text, file);
    return ParseDecimal(text) == 1 ? 1 : 0;
}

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

void SheetSettings::Load(const char* file) {
    const SheetSettings defaults;
    for (int field : kFileOrder)
        ReadProfileString(kSection, kKeys[field], defaults.Text(field), Text(field), kTextSize, file);
    for (int i = 0; i < kTextCount; ++i)
        for (char* p = Text(i); *p; ++p)
            if (*p == ',') *p = '.';
    PrintFrame = ReadFlag("PrintFrame", "0", file);
    BookletTwoPages = ReadFlag("BookletTwoPages", "1", file);
}

bool SheetSettings::Save(const char* file) const {
    bool ok = true;
    for (int field : kFileOrder) ok = WriteProfileString(kSection, kKeys[field], Text(field), file) && ok;
    ok = WriteProfileString(kSection, "PrintFrame", PrintFrame == 1 ? "1" : "0", file) && ok;
    ok = WriteProfileString(kSection, "BookletTwoPages", BookletTwoPages == 1 ? "1" : "0", file) && ok;
    return ok;
}
