#pragma once

#include <cstdint>

// One label's texts and layout choices. Numbers stay decimal text and are
// converted where they are used. Fixed widths include the terminating NUL.
struct PrintFormat {
    char Titel[201] = "";
    char Titel2[201] = "";
    char Fusszeile[201] = "";
    char Schriftgrad[4] = "";
    char Spalten[3] = "";
    char Dateien[31] = "";
    char Tiefe[3] = "";
    int32_t Linien = 0;
    uint8_t Loaded = 0;
    int32_t Kind = 0;  // LabelKind code: 1 inlay, 2 booklet
};
