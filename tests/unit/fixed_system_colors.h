#pragma once

#include <cstdint>

#include "platform/system_colors.h"

// A desktop whose system colour index is rgb and every other one is other.
class FixedSystemColors : public SystemColors {
public:
    FixedSystemColors(int index, uint32_t rgb, uint32_t other) : index_(index), rgb_(rgb), other_(other) {}
    uint32_t Color(int index) const override { return index == index_ ? rgb_ : other_; }

private:
    int index_;
    uint32_t rgb_;
    uint32_t other_;
};
