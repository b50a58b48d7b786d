#pragma once

#include <cstdint>

#include "platform/system_colors.h"

// The system colours as the application palette has them when asked. A
// QApplication must exist.
class PaletteColors : public SystemColors {
public:
    uint32_t Color(int index) const override;
};
