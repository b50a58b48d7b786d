#pragma once

#include <cstdint>

// The directory of its entries that a zip (the central directory) or a 7z
// (the header) keeps is read whole, and every entry's structure made, before
// libarchive gives the first entry: one that claims more entries than a
// sound archive holds, or more bytes than kMaxDirectoryBytes, is judged here
// first, from the file open at fd.
constexpr uint64_t kMaxDirectoryBytes = 32u << 20;

// False when the archive's directory claims more than maxEntries entries or
// kMaxDirectoryBytes. True when it fits, and when it cannot be judged (no zip
// or 7z, damaged, packed by a coder not known here): libarchive decides then.
bool ArchiveDirectoryFits(int fd, long long fileBytes, uint64_t maxEntries);
