#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "label/font_set.h"
#include "label/label_kind.h"
#include "label/log_font.h"
#include "label/print_format.h"
#include "label/sheet_geometry.h"

// What a listing line shows: a directory, the disc, or a file.
enum class ListingLineKind : int32_t { Directory = 0, Disc = 1, File = 2 };

// Whether a directory's children follow it in the listing.
enum class ListingMarker : char {
    NoChildren = '0',
    Expanded = '-',   // its children follow, one level deeper
    Collapsed = '+',  // it has children that are not listed
};

// One line of a printed listing. The listing is in pre-order: each directory
// is followed by its listed children.
struct ListingLine {
    int32_t level = 0;  // 0 the disc, 1 the entries of its root, +1 per directory
    ListingLineKind kind = ListingLineKind::File;
    std::string text;  // UTF-8; for the disc line its name (empty: the title is printed)
    ListingMarker marker = ListingMarker::NoChildren;  // read for directories only

    bool operator==(const ListingLine& o) const {
        return level == o.level && kind == o.kind && text == o.text && marker == o.marker;
    }
};

// Everything a label printout needs. Font heights are in the target device's
// units; lengths in millimetres. The printout copies every field.
struct LabelPrintJob {
    char Titel[sizeof PrintFormat::Titel] = "";
    char Titel2[sizeof PrintFormat::Titel2] = "";  // booklet: second band; inlay: spine text
    char Fusszeile[sizeof PrintFormat::Fusszeile] = "";
    LogFont Fonts[FontElementCount];                   // FontElement order
    uint32_t Colors[FontElementCount] = {0, 0, 0, 0};  // plain RGB, system colours resolved
    int32_t Columns = 1;                               // values below 1 print one column
    uint8_t Lines = 0;                                 // 1: tree drawing
    uint8_t Frame = 0;                                 // 1: label outlines
    std::vector<ListingLine> Listing;
    SheetGeometry Geometry;  // the kind, and where the label sits on the sheet
};
