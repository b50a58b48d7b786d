#pragma once

#include <string>

#include "render/printout.h"
#include "settings/label_kind.h"

// What a test sheet marks: one label position, sizes in mm.
struct TestSheetGeometry {
    LabelKind Kind = LabelKind::Booklet;
    bool TwoPanels = false;  // booklet only
    double OffsetX = 0.0;
    double OffsetY = 0.0;
    double BookletW = 0.0;
    double BookletH = 0.0;
    double InlayW = 0.0;
    double InlayH = 0.0;
    double EdgeW = 0.0;
};

// One page with 10 mm corner marks at a label position, for calibrating the
// printer offsets.
class TPrintoutZindoTest : public Printout {
public:
    TPrintoutZindoTest(std::string title, const TestSheetGeometry& geometry);

    void GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) override;
    bool PageExists(int page) override { return page == 1; }
    void DrawPage(int page, const DeviceRect& pageRect, int flags) override;

    const TestSheetGeometry& Geometry() const { return geometry_; }

private:
    void CornerMarks(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t armX, int32_t armY);
    void Polyline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3);

    TestSheetGeometry geometry_;
};
