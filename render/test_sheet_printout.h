#pragma once

#include <cstdint>
#include <string>

#include "render/panel_geometry.h"
#include "render/printout.h"

// One page with 10 mm corner marks at a label position, for calibrating the
// printer offsets. The panel is placed exactly as the label printout places it.
class TPrintoutZindoTest : public Printout {
public:
    TPrintoutZindoTest(std::string title, const SheetGeometry& geometry);

    void GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) override;
    bool PageExists(DrawSurface& /*surface*/, int page) override { return page == 1; }
    void DrawPage(DrawSurface& surface, int page, const DeviceRect& pageRect, int flags) override;

private:
    SheetGeometry geometry_;
};
