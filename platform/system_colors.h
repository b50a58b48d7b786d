#pragma once

#include <cstdint>

// The current value of a system colour (RGB, red in the low byte), by its
// classic index (8 window text, 5 window background, ...).
using SystemColorLookup = uint32_t (*)(int index);

// Installs a lookup and returns the previous one; null restores the built-in
// table of the classic default colours.
SystemColorLookup SetSystemColorLookup(SystemColorLookup lookup);

uint32_t SystemColor(int index);

// A colour whose top byte is 0x80 refers to the system colour in its low 16
// bits; it becomes that colour's current RGB value. Others are returned as they are.
uint32_t ResolveColor(uint32_t color);
