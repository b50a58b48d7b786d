#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run with what failed, so that libFuzzer keeps the input.
inline void FuzzCheck(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}
