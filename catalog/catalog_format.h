#pragma once

#include <cstddef>
#include <cstring>

#include "catalog/entry_list.h"

// The fixed lines of a catalogue file and the limits its readers apply. The
// loader and the search straight from a file both read through
// CatalogLineReader with these, so they see the same lines.
namespace CatalogFormat {

constexpr char kMagic[] = "Tembroline1.1";
constexpr char kSettingsMagic[] = "Tembroline1.2 Formatinformationen";
constexpr char kSectionEnd[] = "EndOfSection";

// Characters kept of a line, without its end; the rest of a line is skipped.
constexpr size_t kDiscLineLimit = 255;  // line 1 and the disc lines
constexpr size_t kEntryLineLimit = EntryList::kMaxRecord;
constexpr size_t kSettingsMagicLimit = 255;

// Characters of a disc name, the first field of a disc line.
constexpr size_t kDiscNameWidth = 30;

inline bool IsLine(const char* line, size_t length, const char* text) {
    return length == std::strlen(text) && std::memcmp(line, text, length) == 0;
}

}  // namespace CatalogFormat
