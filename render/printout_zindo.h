#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/entry_list.h"
#include "render/device_scale.h"
#include "label/label_print_job.h"
#include "render/printout.h"

// Booklet and inlay sheets of one label job, in the target device's units.
class TPrintoutZindo : public Printout {
public:
    TPrintoutZindo(std::string title, const LabelPrintJob& job);
    ~TPrintoutZindo() override;

    void GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) override;
    bool PageExists(int page) override;
    void DrawPage(int page, const DeviceRect& pageRect, int flags) override;

    // Index of the first listing line drawn on that half of that sheet, or -1
    // when it shows none. Without a surface only sheet 1 is known.
    int32_t PageStart(int page, int half);
    // Panels per sheet: 2 for a double-sided booklet, else 1.
    int HalfCount() const;

    int32_t LineCount() const { return static_cast<int32_t>(lines_.size()); }

private:
    struct Line {
        int64_t level = 0;
        int32_t kind = 0;
        std::string_view text;
        std::string_view marker;
        int32_t nextNotDeeper = -1;  // first later line with level <= this one's
        int32_t nextLower = -1;      // first later line with level < this one's
    };
    struct Bands {
        int32_t titleH = 0;
        int32_t title2H = 0;
        int32_t footerH = 0;
    };
    struct Panel {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
        int32_t spine = 0;
    };

    Panel PlacePanel(const DeviceScale& scale, int half) const;
    int32_t BandHeight(int element, const char* text, const DeviceScale& scale);
    TextExtent MeasureWith(int element, const char* text, int32_t escapement = 0);
    void DrawFrame(const Panel& panel);
    void DrawBand(int element, TextAlign align, const DeviceRect& band, int32_t x, int32_t y,
                  const char* text);
    void DrawSpineTexts(const Panel& panel, const DeviceScale& scale);
    void DrawListing(int page, int half, const Panel& panel, const Bands& bands, const DeviceScale& scale);
    void DrawLine(int32_t idx, int32_t colLeft, int32_t y, int32_t colW, int32_t w, int32_t lh,
                  const DeviceScale& scale);
    void DrawTree(int32_t idx, int32_t colLeft, int32_t y, int32_t w, int32_t lh);
    void Segment(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    LabelPrintJob job_;
    EntryList listing_;
    std::vector<Line> lines_;
};
