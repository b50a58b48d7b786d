#pragma once

#include <cstdint>

// The classic system colour indices answered from the application palette
// (RGB, red in the low byte), for SetSystemColorLookup.
uint32_t PaletteSystemColor(int index);
