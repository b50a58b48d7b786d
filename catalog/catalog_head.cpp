#include "catalog/catalog_head.h"

#include <cstring>
#include <string>

#include "catalog/catalog_format.h"

std::string CatalogHeadProblem(const char* head, size_t size, bool whole) {
    if (std::memchr(head, 0, size)) return "it holds NUL bytes, so it is no catalogue";
    const char* lf = static_cast<const char*>(std::memchr(head, '\n', size));
    size_t first = lf ? static_cast<size_t>(lf - head) : size;
    if (first > 0 && head[first - 1] == '\r' && (lf || whole)) --first;
    if (first > CatalogFormat::kDiscLineLimit)
        return "its first line is longer than " + std::to_string(CatalogFormat::kDiscLineLimit) +
               " characters, so it is no catalogue";
    return {};
}
