#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "label/label_print_job.h"
#include "render/device_scale.h"
#include "render/panel_geometry.h"
#include "render/printout.h"

// Booklet and inlay sheets of one label job, in the target device's units.
// Holds copies of everything in the job and no surface: each call lays out for
// the surface it is given.
class TPrintoutZindo : public Printout {
public:
    TPrintoutZindo(std::string title, LabelPrintJob job);
    ~TPrintoutZindo() override;

    void GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) override;
    bool PageExists(DrawSurface& surface, int page) override;
    void DrawPage(DrawSurface& surface, int page, const DeviceRect& pageRect, int flags) override;
    // Measures once, then counts.
    int PageCount(DrawSurface& surface) override;

    // Index of the first listing line drawn on that half of that sheet, or -1
    // when it shows none.
    int32_t PageStart(DrawSurface& surface, int page, int half);
    // Panels per sheet: 2 for a double-sided booklet, else 1.
    int HalfCount() const { return PanelCount(job_.Geometry); }

    int32_t LineCount() const { return static_cast<int32_t>(lines_.size()); }
    const SheetGeometry& Geometry() const { return job_.Geometry; }

private:
    struct Line {
        int32_t nextNotDeeper = -1;  // first later line with level <= this one's
        int32_t nextLower = -1;      // first later line with level < this one's
    };
    struct Bands {
        int32_t titleH = 0;
        int32_t title2H = 0;
        int32_t footerH = 0;
    };
    // Lines per half sheet for one device: sheet 1's first half, every other half.
    struct Capacities {
        int64_t first = 0;
        int64_t plain = 0;
    };

    Capacities Measure(DrawSurface& s);
    int32_t PageStartFor(const Capacities& c, int page, int half) const;
    int32_t BandHeight(DrawSurface& s, int element, const char* text, const DeviceScale& scale);
    TextExtent MeasureWith(DrawSurface& s, int element, const char* text, int32_t escapement = 0);
    void DrawFrame(DrawSurface& s, const PanelRect& panel);
    void DrawBand(DrawSurface& s, int element, TextAlign align, const DeviceRect& band, int32_t x, int32_t y,
                  const char* text);
    void DrawSpineTexts(DrawSurface& s, const PanelRect& panel, const DeviceScale& scale);
    void DrawListing(DrawSurface& s, int page, int half, const PanelRect& panel, const Bands& bands,
                     const DeviceScale& scale);
    void DrawLine(DrawSurface& s, int32_t idx, int32_t colLeft, int32_t y, int32_t colW, int32_t w,
                  int32_t lh, const DeviceScale& scale);
    void DrawTree(DrawSurface& s, int32_t idx, int32_t colLeft, int32_t y, int32_t w, int32_t lh);

    LabelPrintJob job_;
    std::vector<Line> lines_;
};
