#include "platform/record_fields.h"

#include <cstring>

std::string_view RecordField(const char* record, int n) {
    const char* end = std::strchr(record, kFieldSeparator);
    std::string_view first(record, end ? static_cast<size_t>(end - record) : std::strlen(record));
    if (n < 2 || !end) return first;
    const char* start = end + 1;
    for (int k = 2; k < n; ++k) {
        const char* next = std::strchr(start, kFieldSeparator);
        if (!next) return first;
        start = next + 1;
    }
    const char* stop = std::strchr(start, kFieldSeparator);
    return std::string_view(start, stop ? static_cast<size_t>(stop - start) : std::strlen(start));
}
