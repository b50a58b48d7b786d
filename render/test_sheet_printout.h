#pragma once

#include <cstdint>
#include <string>

#include "render/printout.h"
#include "label/label_kind.h"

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

private:
    void CornerMarks(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t armX, int64_t armY);
    void Polyline(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3);

    TestSheetGeometry geometry_;
};
