#pragma once

#include <cstdint>

// The current values of the system colours (RGB, red in the low byte), by
// their classic index (8 window text, 5 window background, ...). This one
// answers the classic default scheme; a desktop answers its own colours.
class SystemColors {
public:
    SystemColors() = default;
    virtual ~SystemColors() = default;
    SystemColors(const SystemColors&) = delete;
    SystemColors& operator=(const SystemColors&) = delete;

    // The classic default scheme, for whoever has no desktop to ask.
    static const SystemColors& Classic();

    // 0 for an index that names no system colour.
    virtual uint32_t Color(int index) const;

    // A colour whose top byte is 0x80 refers to the system colour in its low
    // 16 bits; it becomes that colour's current RGB value. Others are returned
    // as they are.
    uint32_t Resolve(uint32_t color) const;
};
