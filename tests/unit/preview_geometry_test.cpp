#include "render/preview_geometry.h"

#include <gtest/gtest.h>

namespace {

// An A4 page at 600 dpi, portrait, in a window wider than the page's aspect.
constexpr int32_t kPrinterW = 4760;
constexpr int32_t kPrinterH = 6814;

PreviewGeometry Fitted(int32_t cw = 600, int32_t ch = 400) {
    PreviewGeometry g;
    g.Fit(kPrinterW, kPrinterH, cw, ch);
    return g;
}

}  // namespace

TEST(PreviewGeometry, FitsThePageAtZoomThreeAndCentresIt) {
    PreviewGeometry g = Fitted();
    // Height decides: 400 * 4760 / 6814 = 279 wide; a third of each is the base.
    EXPECT_EQ(g.Zoom(), 3);
    EXPECT_EQ(g.BaseW(), 93);
    EXPECT_EQ(g.BaseH(), 133);
    EXPECT_EQ(g.DisplayW(), 279);
    EXPECT_EQ(g.DisplayH(), 399);
    EXPECT_EQ(g.OffsetX(), (600 - 279) / 2);
    EXPECT_EQ(g.OffsetY(), 0);
    EXPECT_EQ(g.RangeX(), 0);
    EXPECT_EQ(g.RangeY(), 0);

    // Landscape in a tall window: the width decides.
    PreviewGeometry wide;
    wide.Fit(kPrinterH, kPrinterW, 300, 900);
    EXPECT_EQ(wide.BaseW(), 100);
    EXPECT_EQ(wide.BaseH(), 300 * kPrinterW / kPrinterH / 3);
    EXPECT_EQ(wide.OffsetX(), 0);
    EXPECT_GT(wide.OffsetY(), 0);
}

TEST(PreviewGeometry, ZoomStopsAtOneAndTwenty) {
    PreviewGeometry g = Fitted();
    for (int i = 0; i < 17; ++i) EXPECT_TRUE(g.ZoomIn(300, 200)) << i;
    EXPECT_EQ(g.Zoom(), 20);
    const int32_t scrollX = g.ScrollX(), scrollY = g.ScrollY();
    EXPECT_FALSE(g.ZoomIn(10, 10));
    EXPECT_EQ(g.Zoom(), 20);
    EXPECT_EQ(g.ScrollX(), scrollX);
    EXPECT_EQ(g.ScrollY(), scrollY);
    EXPECT_EQ(g.RangeX(), 93 * 20 - 600);
    EXPECT_EQ(g.RangeY(), 133 * 20 - 400);

    while (g.Zoom() > 1) EXPECT_TRUE(g.ZoomOut(300, 200));
    EXPECT_FALSE(g.ZoomOut(300, 200));  // a right click at zoom 1 does nothing
    EXPECT_EQ(g.Zoom(), 1);
    EXPECT_EQ(g.DisplayW(), 93);  // a third of the fitted size
    EXPECT_EQ(g.RangeX(), 0);
    EXPECT_EQ(g.ScrollX(), 0);
}

TEST(PreviewGeometry, ZoomBringsThePointUnderTheMouseToTheMiddle) {
    // 200 x 250: the page is 174 x 249 at zoom 3 and scrolls both ways at 4.
    PreviewGeometry g = Fitted(200, 250);
    ASSERT_EQ(g.DisplayW(), 174);
    ASSERT_EQ(g.OffsetX(), 13);
    // Page point (100, 150) under the mouse; at zoom 4 it is (133, 200).
    ASSERT_TRUE(g.ZoomIn(13 + 100, 150));
    EXPECT_EQ(g.RangeX(), 232 - 200);
    EXPECT_EQ(g.RangeY(), 332 - 250);
    const DeviceRect page = g.PageInClient();
    EXPECT_EQ(page.top + 200, 125);   // the middle
    EXPECT_EQ(page.left + 133, 101);  // 100 is the middle: the range stops it one short
    EXPECT_EQ(g.ScrollX(), g.RangeX());

    // Zooming out around the same point keeps it there while the ranges allow.
    ASSERT_TRUE(g.ZoomIn(100, 125));
    ASSERT_TRUE(g.ZoomOut(100, 125));
    EXPECT_EQ(g.Zoom(), 4);
    EXPECT_NEAR(g.PageInClient().top + 200, 125, 1);

    // Near the top left corner the view stays at the origin.
    PreviewGeometry corner = Fitted(200, 250);
    corner.ZoomIn(13, 0);
    EXPECT_EQ(corner.ScrollX(), 0);
    EXPECT_EQ(corner.ScrollY(), 0);
}

TEST(PreviewGeometry, ALargerWindowOnlyAddsSpace) {
    PreviewGeometry g = Fitted();
    g.ZoomIn(300, 200);
    g.ZoomIn(300, 200);
    ASSERT_GT(g.ScrollY(), 0);
    g.Resize(1600, 1200);
    EXPECT_EQ(g.BaseW(), 93);  // never fitted again
    EXPECT_EQ(g.DisplayW(), 93 * 5);
    EXPECT_EQ(g.ScrollX(), 0);
    EXPECT_EQ(g.ScrollY(), 0);
    EXPECT_EQ(g.RangeX(), 0);
    EXPECT_EQ(g.RangeY(), 0);
    EXPECT_EQ(g.OffsetX(), (1600 - 465) / 2);
    EXPECT_EQ(g.OffsetY(), (1200 - 665) / 2);
    g.Resize(200, 100);
    EXPECT_EQ(g.RangeX(), 465 - 200);
    g.ScrollTo(10000, -5);
    EXPECT_EQ(g.ScrollX(), 465 - 200);
    EXPECT_EQ(g.ScrollY(), 0);
}

TEST(PreviewGeometry, VisiblePartOfThePageInDevicePixels) {
    PreviewGeometry g = Fitted();
    const DeviceRect window{0, 0, 600, 400};
    // At the fit the whole page shows (and a screen pixel more on each side).
    DeviceRect all = g.VisibleDevicePart(window);
    EXPECT_LE(all.left, 0);
    EXPECT_LE(all.top, 0);
    EXPECT_GE(all.right, kPrinterW);
    EXPECT_GE(all.bottom, kPrinterH);
    EXPECT_LE(all.right, kPrinterW + 2 * kPrinterW / 279 + 1);

    // At zoom 20 only a window's worth: 600 of 1860 screen pixels across.
    for (int i = 0; i < 17; ++i) g.ZoomIn(300, 200);
    DeviceRect part = g.VisibleDevicePart(window);
    const double perScreenPixel = static_cast<double>(kPrinterW) / g.DisplayW();
    EXPECT_NEAR(part.right - part.left, 600 * perScreenPixel, 2 * perScreenPixel + 2);
    EXPECT_NEAR(part.left, g.ScrollX() * perScreenPixel, perScreenPixel + 1);

    // Grey space beside the page shows no part of it.
    PreviewGeometry small = Fitted();
    EXPECT_LE(small.VisibleDevicePart(DeviceRect{0, 0, small.OffsetX() - 2, 400}).right,
              small.VisibleDevicePart(DeviceRect{0, 0, small.OffsetX() - 2, 400}).left);
}
