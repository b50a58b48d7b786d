#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "catalog/disc_scanner.h"

// Progress on a terminal: the folder being read and the records so far, at
// most ten times a second.
class TerminalProgress : public ScanProgress {
public:
    ~TerminalProgress() override;
    void Reading(const std::string& folder, int32_t entries) override;
    void Status(const char*) override {}
    void ProcessPendingEvents() override {}

private:
    static constexpr size_t kShownPath = 200;
    double last_ = 0;
    bool shown_ = false;
};
