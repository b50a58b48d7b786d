#pragma once

#include <cstddef>
#include <string>

// Whether a file can be a catalogue at all, judged from its first bytes
// before anything else is read: a catalogue holds no NUL byte and its first
// line fits the line limit. head is the start of the file, at most
// kCatalogHeadBytes of it; whole says that it is the whole file. Returns why
// the file is no catalogue, or an empty text.
constexpr size_t kCatalogHeadBytes = size_t(64) << 10;
std::string CatalogHeadProblem(const char* head, size_t size, bool whole);
