#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QMdiArea>
#include <QtGlobal>

#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"

// What the window benchmarks share: the platform, their surroundings, a clock
// and the median of a few rounds.

// The offscreen platform unless a platform or a display is set; call it
// before the QApplication is made.
inline void UseOffscreenWithoutDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// An application context that answers through a scripted prompter, and a
// shown 1200x900 MDI area for the windows under measurement.
struct BenchChildArea {
    ScriptedPrompter prompter;
    AppContext context{prompter};
    QMdiArea area;

    BenchChildArea() {
        area.resize(1200, 900);
        context.SetChildArea(&area);
        area.show();
    }
};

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
