#pragma once

#include <string>

#include "catalog/catalog_line_reader.h"
#include "label/print_format.h"

class AtomicFileWriter;

// A PrintFormat with its settings-file and catalogue-block operations. The
// record is the whole state.
class STPrintDefault : public PrintFormat {
public:
    // Reads the eight format keys of section from the settings file (missing
    // keys take the defaults) and sets Loaded; Kind stays.
    void LoadDefaults(const char* section);
    // False when a key could not be written.
    bool SaveDefaults(const char* section) const;

    // Appends "INLAY_FORMAT_" (Kind 1) or "BOOKLET_FORMAT_" (Kind 2).
    void AppendSectionName(std::string& text) const;

    // The 17-line catalogue block: section line, then key and value lines.
    // Loaded and Kind are left to the caller.
    BlockRead ReadBlock(CatalogLineReader& reader);
    bool WriteBlock(AtomicFileWriter& out, const std::string& sectionName) const;
};
