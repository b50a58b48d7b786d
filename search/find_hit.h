#pragma once

#include <cstdint>

// One hit of a find run: the catalogue (its place in the run's list), the
// disc (its place in that catalogue's Discs()) and the entry record.
struct FindHit {
    uint32_t catalog;
    uint32_t disc;
    int32_t entry;
};
