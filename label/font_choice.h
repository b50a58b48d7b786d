#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "label/log_font.h"

// One font as the font chooser reads and returns it.
struct FontSpec {
    uint32_t Flags = 0;  // chooser option flags, stored and handed back
    uint32_t Error = 0;  // chooser result code; not stored
    ::LogFont LogFont;
    int32_t PointSize = 0;  // tenths of a point
    uint32_t Color = 0;  // RGB, red in the low byte; top byte 0x80 = system colour index in the low 16 bits
    std::optional<std::string> Style;  // none, or the style name (possibly empty)
    uint16_t FontType = 0;
    int32_t SizeMin = 0;  // not stored
    int32_t SizeMax = 0;  // not stored
};
