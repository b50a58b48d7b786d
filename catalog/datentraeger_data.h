#pragma once

#include <cstdint>
#include <memory>

#include "catalog/entry_list.h"
#include "label/st_fonts.h"
#include "label/st_print_default.h"

// One disc of a catalogue. Copies share the entry list. Which windows show
// a disc is kept by those windows, not here.
struct SDatentraegerData {
    SDatentraegerData() {
        BookletFormat.Kind = 2;
        InlayFormat.Kind = 1;
        BookletFonts.Kind = 2;
        InlayFonts.Kind = 1;
    }

    uint8_t Deleted = 0;
    char Name[31] = "";
    char Description[31] = "";
    char Date[9] = "";  // YYYYMMDD
    char Used[21] = "";
    char Free[21] = "";
    char Id[31] = "";
    std::shared_ptr<EntryList> Entries;  // null for a removed disc or one without an entries section
    STPrintDefault BookletFormat;
    STPrintDefault InlayFormat;
    STFonts BookletFonts;
    STFonts InlayFonts;
    uint8_t Modified = 0;
};
