#pragma once

#include <cstddef>
#include <cstdint>

// One label's texts and layout choices. Numbers stay decimal text and are
// converted where they are used. The texts are UTF-8: their widths count
// characters, and each character may take up to four bytes.
struct PrintFormat {
    static constexpr size_t kTextChars = 200;   // Titel, Titel2, Fusszeile
    static constexpr size_t kFilterChars = 30;  // Dateien
    char Titel[kTextChars * 4 + 1] = "";
    char Titel2[kTextChars * 4 + 1] = "";
    char Fusszeile[kTextChars * 4 + 1] = "";
    char Schriftgrad[4] = "";
    char Spalten[3] = "";
    char Dateien[kFilterChars * 4 + 1] = "";
    char Tiefe[3] = "";
    int32_t Linien = 0;
    uint8_t Loaded = 0;
    int32_t Kind = 0;  // LabelKind code: 1 inlay, 2 booklet
};
