#pragma once

#include "render/draw_surface.h"

// Keeps the surface's selections (font, pen, brush, colour, alignment) for
// the length of a scope: saved when made, restored when it ends.
class SavedSelections {
public:
    explicit SavedSelections(DrawSurface& surface) : surface_(surface) { surface_.SaveSelections(); }
    ~SavedSelections() { surface_.RestoreSelections(); }
    SavedSelections(const SavedSelections&) = delete;
    SavedSelections& operator=(const SavedSelections&) = delete;

private:
    DrawSurface& surface_;
};
