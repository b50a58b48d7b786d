#pragma once

#include <cstdint>

#include "platform/regular_file.h"

// Where the records of an entry list stand in a catalogue file exactly as the
// writer writes them: one CR LF line each, bytes [offset, offset + length) of
// that version of the file.
struct EntrySource {
    FileIdentity file;
    uint64_t offset = 0;
    uint64_t length = 0;
};
