#pragma once

#include <string>

#include "catalog/catalog_line_reader.h"
#include "label/st_fonts.h"
#include "label/st_print_default.h"

class SystemColors;
class TextSink;

// The label settings blocks of a catalogue file. Loaded and Kind are left to
// the caller; blocks are matched to discs by position, so neither section nor
// key lines are compared with anything.

// The 17-line format block: section line, then key and value lines.
BlockRead ReadFormatBlock(STPrintDefault& format, CatalogLineReader& reader);
bool WriteFormatBlock(const STPrintDefault& format, TextSink& out, const std::string& section);

// The four 41-line font blocks; base is the section line without the element
// suffix. The colours are written as colors resolves them.
BlockRead ReadFontsBlock(STFonts& fonts, CatalogLineReader& reader);
bool WriteFontsBlock(const STFonts& fonts, TextSink& out, const std::string& base,
                     const SystemColors& colors);
