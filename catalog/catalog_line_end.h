#pragma once

#include <cstddef>
#include <cstring>

// How a catalogue line becomes a stored text. start points at the line's
// length bytes, without the LF that ended it. One CR before the end is
// dropped, the text is cut to limit characters and ends at its first NUL (so
// the length agrees with the C string). start[result] is set to NUL, so the
// byte after the line must be writable. Every reader of catalogue files goes
// through here, so they all see the same lines.
inline size_t EndCatalogLine(char* start, size_t length, size_t limit) {
    if (length > 0 && start[length - 1] == '\r') --length;
    if (length > limit) length = limit;
    if (const char* nul = static_cast<const char*>(std::memchr(start, 0, length)))
        length = static_cast<size_t>(nul - start);
    start[length] = 0;
    return length;
}
