#include "catalog/display_date.h"

#include <cstring>

std::string FormatDisplayDate(const char* stored) {
    if (!stored) return std::string();
    if (std::strlen(stored) < 8) return stored;
    std::string shown;
    shown.reserve(10);
    shown.append(stored + 6, 2).append(1, '.').append(stored + 4, 2).append(1, '.').append(stored, 4);
    return shown;
}
