#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// What the window benchmarks share: a clock and the median of a few rounds.

inline double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// One figure against its limit; false when it is over.
inline bool Report(const char* what, double value, double limit, const char* unit) {
    bool ok = value <= limit;
    std::printf("%-58s %9.1f %-3s (limit %.1f)  %s\n", what, value, unit, limit, ok ? "ok" : "OVER");
    return ok;
}
