#include "label/label_print_job.h"

#include <string>

void AddListingLine(EntryList& listing, int64_t level, ListingLineKind kind, std::string_view text,
                    const char* marker) {
    std::string line = std::to_string(level);
    line += EntryList::kSeparator;
    line += std::to_string(static_cast<int32_t>(kind));
    line += EntryList::kSeparator;
    line += text;
    line += EntryList::kSeparator;
    line += marker;
    listing.Add(std::string_view(line));
}
