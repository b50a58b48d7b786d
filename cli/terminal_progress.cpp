#include "cli/terminal_progress.h"

#include <cstdio>
#include <ctime>

#include "cli/cli_output.h"
#include "cli/cli_text.h"

TerminalProgress::~TerminalProgress() {
    if (shown_) std::fputs("\r\033[K", stderr);
}

void TerminalProgress::Reading(const std::string& folder, int32_t entries) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    double seconds = static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
    if (shown_ && seconds - last_ < 0.1) return;
    last_ = seconds;
    shown_ = true;
    // A folder name may hold control characters: they go out escaped.
    std::string shown = folder.substr(0, kShownPath);
    while (shown.size() < folder.size() && !shown.empty() &&
           (static_cast<unsigned char>(folder[shown.size()]) & 0xC0) == 0x80)
        shown.pop_back();
    std::fputs("\r\033[K", stderr);
    std::fprintf(stderr, CliText::tr("%d entries, reading %s"), entries, EscapedNativeText(shown).c_str());
    std::fflush(stderr);
}
