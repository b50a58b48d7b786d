#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "catalog/entry_list.h"
#include "label/font_set.h"
#include "label/label_kind.h"
#include "label/log_font.h"

// Field 2 of a listing line.
enum class ListingLineKind : int32_t { Directory = 0, Disc = 1, File = 2 };

// Appends one listing line: level, kind, text, marker joined by 0x01. The
// marker is "-" (expanded), "+" (collapsed) or "0" (no children).
void AddListingLine(EntryList& listing, int64_t level, ListingLineKind kind, std::string_view text,
                    const char* marker);

// Everything a label printout needs. Font heights are in the target device's
// units. The printout copies every field, the listing included.
struct LabelPrintJob {
    char Titel[201] = "";
    char Titel2[201] = "";  // booklet: second band; inlay: spine text
    char Fusszeile[201] = "";
    LogFont Fonts[FontElementCount];  // FontElement order
    uint32_t Colors[FontElementCount] = {0, 0, 0, 0};
    int32_t Columns = 1;  // values below 1 print one column
    LabelKind Kind = LabelKind::Booklet;
    int32_t TwoPanels = 0;                     // 1: booklet as two panels side by side
    uint8_t Lines = 0;                         // 1: tree drawing
    uint8_t Frame = 0;                         // 1: label outlines
    std::shared_ptr<const EntryList> Listing;  // may be null (no lines)
    float OffsetX = 0.0f;                      // mm
    float OffsetY = 0.0f;
    float BookletW = 0.0f;
    float BookletH = 0.0f;
    float InlayW = 0.0f;  // full width including both spine strips
    float InlayH = 0.0f;
    float EdgeW = 0.0f;
};
