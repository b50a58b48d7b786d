#pragma once

#include <string>

#include "catalog/catalog_line_reader.h"
#include "label/font_set.h"
#include "label/font_choice.h"

class AtomicFileWriter;

// One font from / to a section of the settings file. LoadFont never fails:
// missing keys take the defaults (a regular 12-point Arial in black).
void LoadFont(FontSpec& font, const char* section);
// False when a key could not be written.
bool SaveFont(const FontSpec& font, const char* section);

// A FontSet with its settings-file and catalogue-block operations. The record
// is the whole state.
class STFonts : public FontSet {
public:
    // The four fonts from the sections base + "_TITLE", "_TITLE2", "_FOOTER",
    // "_STRUCTURE"; sets Loaded, Kind stays.
    void LoadDefaults(const char* base);
    // False when a key could not be written.
    bool SaveDefaults(const char* base) const;

    // Appends "INLAY_FONT_" (Kind 1) or "BOOKLET_FONT_" (Kind 2).
    void AppendSectionName(std::string& text) const;

    // The four 41-line catalogue font blocks; base is the section line without
    // the element suffix. Loaded and Kind are left to the caller.
    BlockRead ReadBlock(CatalogLineReader& reader);
    bool WriteBlock(AtomicFileWriter& out, const std::string& base) const;
};
