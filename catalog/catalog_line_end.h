#pragma once

#include <cstddef>
#include <cstring>

// How a catalogue line becomes a stored text. start points at the line's
// length bytes, without the LF that ended it. One CR before the end is
// dropped, the text is cut to limit characters and ends at its first NUL (so
// the length agrees with the C string). start[result] is set to NUL, so the
// byte after the line must be writable. nul is the offset of the line's first
// NUL when the caller knows it (anything at or past length when there is
// none). Every line of a catalogue file goes through here.
inline size_t EndCatalogLine(char* start, size_t length, size_t limit, size_t nul) {
    if (length > 0 && start[length - 1] == '\r') --length;
    if (length > limit) length = limit;
    if (nul < length) length = nul;
    start[length] = 0;
    return length;
}

inline size_t EndCatalogLine(char* start, size_t length, size_t limit) {
    const char* nul = static_cast<const char*>(std::memchr(start, 0, length));
    return EndCatalogLine(start, length, limit, nul ? static_cast<size_t>(nul - start) : length);
}
