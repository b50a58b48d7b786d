#pragma once

#include <cstdio>
#include <cstdlib>

#include "catalog/entry_list.h"

// Ends the run with what failed, so that libFuzzer keeps the input.
inline void FuzzCheck(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// What every record a reader wrote must be: of a known kind, without a
// record breaker.
inline void FuzzCheckRecords(const EntryList& out) {
    for (int32_t i = 0; i < out.Count(); ++i) {
        FuzzCheck(out.Field(i, 2) == "0" || out.Field(i, 2) == "1", "a record without its kind");
        for (const char* p = out.Get(i); *p; ++p) FuzzCheck(*p != '\r' && *p != '\n', "a record breaker");
    }
}
