#include "render/test_sheet_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "label/label_job_builder.h"
#include "platform/system_colors.h"
#include "platform/winstr.h"
#include "render/printout_zindo.h"
#include "render/recording_surface.h"
#include "render/sheet_fields.h"
#include "tests/unit/render_test_support.h"

namespace {

constexpr RecordingSurface::Pen kSolid = RecordingSurface::Pen::BlackSolid;

DeviceCaps Caps(int32_t physX, int32_t physY) {
    DeviceCaps caps;
    caps.horzRes = 2000;
    caps.horzSizeMm = 1000;
    caps.vertRes = 3000;
    caps.vertSizeMm = 1500;
    caps.physOffsetX = physX;
    caps.physOffsetY = physY;
    return caps;
}

// 4800 px over 203 mm: 20.3 mm is 480 px exactly, and 479 if a millimetre
// length is rounded through float anywhere.
DeviceCaps FineCaps(int32_t physX = 0, int32_t physY = 0) {
    DeviceCaps caps = Caps(physX, physY);
    caps.horzRes = 4800;
    caps.horzSizeMm = 203;
    caps.vertRes = 6800;
    caps.vertSizeMm = 288;
    return caps;
}

std::vector<Segment> DrawnSegments(TPrintoutZindoTest& printout, const DeviceCaps& caps) {
    RecordingSurface surface(caps);
    printout.DrawPage(surface, 1, DeviceRect{0, 0, caps.horzRes, caps.vertRes}, Printout::kFlags);
    EXPECT_EQ(surface.SaveDepth(), 0);
    std::vector<Segment> segments = Segments(surface);
    auto key = [](const Segment& s) { return std::tie(s.x1, s.y1, s.x2, s.y2); };
    std::sort(segments.begin(), segments.end(),
              [&](const Segment& a, const Segment& b) { return key(a) < key(b); });
    return segments;
}

// The two segments of a corner mark a -> b -> c.
void AddMark(std::vector<Segment>& out, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx,
             int32_t cy) {
    out.push_back({ax, ay, bx, by, kSolid});
    out.push_back({bx, by, cx, cy, kSolid});
}

void AddPanelMarks(std::vector<Segment>& out, int32_t l, int32_t t, int32_t r, int32_t b, int32_t arm) {
    AddMark(out, l, t + arm, l, t, l + arm, t);
    AddMark(out, r - arm, t, r, t, r, t + arm);
    AddMark(out, r, b - arm, r, b, r - arm, b);
    AddMark(out, l, b - arm, l, b, l + arm, b);
}

}  // namespace

TEST(TestSheetPrintout, DoubleSidedBookletMarksTwoAdjacentPanels) {
    SheetGeometry g;
    g.Kind = LabelKind::Booklet;
    g.TwoPanels = true;
    g.OffsetX = 17.0;
    g.OffsetY = 37.0;
    g.BookletW = 118.5;
    g.BookletH = 120.0;
    TPrintoutZindoTest printout("Booklet Test", g);
    // Left panel from the offset: (34, 74) - (271, 314); the second one to 508; arms 20 px.
    std::vector<Segment> expected;
    AddPanelMarks(expected, 34, 74, 271, 314, 20);
    AddPanelMarks(expected, 271, 74, 508, 314, 20);
    EXPECT_EQ(DrawnSegments(printout, Caps(0, 0)), SortedSegments(expected));

    g.TwoPanels = false;
    TPrintoutZindoTest single("Booklet Test", g);
    expected.clear();
    AddPanelMarks(expected, 34 - 5, 74 - 3, 271 - 5, 314 - 3, 20);
    EXPECT_EQ(DrawnSegments(single, Caps(5, 3)), SortedSegments(expected));
}

TEST(TestSheetPrintout, InlayMarksTheBackPanelAndBothStrips) {
    SheetGeometry g;
    g.Kind = LabelKind::Inlay;
    g.TwoPanels = true;  // no meaning for an inlay
    g.OffsetX = 24.0;
    g.OffsetY = 9.0;
    g.InlayW = 151.0;
    g.InlayH = 117.5;
    g.EdgeW = 7.0;
    TPrintoutZindoTest printout("Inlay 1 Test", g);
    // Back panel from X + spine: 48 + 14 - 6 = 56 .. 330, 18 - 4 = 14 .. 249; strips 42 .. 56 and 330 .. 344.
    std::vector<Segment> expected;
    AddPanelMarks(expected, 56, 14, 330, 249, 20);
    AddMark(expected, 56, 14, 42, 14, 42, 34);
    AddMark(expected, 42, 229, 42, 249, 56, 249);
    AddMark(expected, 330, 14, 344, 14, 344, 34);
    AddMark(expected, 344, 229, 344, 249, 330, 249);
    EXPECT_EQ(DrawnSegments(printout, Caps(6, 4)), SortedSegments(expected));

    g.EdgeW = 0.0;  // no strips to mark
    TPrintoutZindoTest flat("Inlay 1 Test", g);
    EXPECT_EQ(DrawnSegments(flat, Caps(0, 0)).size(), 8u);
}

TEST(TestSheetPrintout, OnePageWithoutPageRange) {
    TPrintoutZindoTest printout("Inlay 2 Test", SheetGeometry{});
    RecordingSurface probe(Caps(0, 0));
    EXPECT_FALSE(printout.PageExists(probe, 0));
    EXPECT_TRUE(printout.PageExists(probe, 1));
    EXPECT_FALSE(printout.PageExists(probe, 2));
    int a = 7, b = 7, c = 7, d = 7;
    printout.GetPageRange(a, b, c, d);
    EXPECT_EQ(a + b + c + d, 0);
    EXPECT_EQ(printout.Title(), "Inlay 2 Test");
}

TEST(TestSheetPrintout, GeometryFromTheDialogTexts) {
    SheetFieldTexts texts = {"17,0", "37", "24", "9", "20", "147", "200", "118", "151", "117.5", "7"};
    NormalizeSheetFields(texts);
    struct Case {
        SheetPosition sheet;
        bool twoPanels;
        LabelKind kind;
        bool expectTwo;
        double x, y;
        const char* title;
    } cases[] = {{SheetPosition::Booklet, true, LabelKind::Booklet, true, 17.0, 37.0, "Booklet Test"},
                 {SheetPosition::Inlay1, true, LabelKind::Inlay, false, 24.0, 9.0, "Inlay 1 Test"},
                 {SheetPosition::Inlay2, false, LabelKind::Inlay, false, 20.0, 147.0, "Inlay 2 Test"}};
    for (const Case& c : cases) {
        SheetGeometry g = TestSheetGeometryFromTexts(texts, c.sheet, c.twoPanels);
        EXPECT_EQ(g.Kind, c.kind);
        EXPECT_EQ(g.TwoPanels, c.expectTwo);
        EXPECT_DOUBLE_EQ(g.OffsetX, c.x);
        EXPECT_DOUBLE_EQ(g.OffsetY, c.y);
        EXPECT_DOUBLE_EQ(g.BookletW, 122.0);  // clamped
        EXPECT_DOUBLE_EQ(g.BookletH, 118.0);
        EXPECT_DOUBLE_EQ(g.InlayH, 117.5);
        EXPECT_DOUBLE_EQ(g.EdgeW, 7.0);
        EXPECT_STREQ(TestSheetTitle(c.sheet), c.title);
    }
}

TEST(TestSheetPrintout, OffsetsFarOffThePageSaturateInsteadOfWrapping) {
    SheetGeometry g;
    g.Kind = LabelKind::Booklet;
    g.TwoPanels = true;
    g.OffsetX = 1.0e12;
    g.OffsetY = 1.0e12;
    g.BookletW = 118.5;
    g.BookletH = 120.0;
    TPrintoutZindoTest printout("Booklet Test", g);
    std::vector<Segment> segments = DrawnSegments(printout, Caps(0, 0));
    ASSERT_EQ(segments.size(), 16u);
    // The panel saturates at the device range; its 20 px arms reach back from there.
    for (const Segment& s : segments)
        for (int32_t v : {s.x1, s.y1, s.x2, s.y2}) EXPECT_GE(v, INT32_MAX - 20);
}

TEST(TestSheetPrintout, CalibrationMarkLandsOnTheLabelsPixel) {
    const DeviceCaps caps = FineCaps();
    SheetFieldTexts texts = SheetTexts(SheetSettings{});
    texts[0] = "20.3";  // booklet offset X
    texts[1] = "20.3";
    SheetGeometry g = TestSheetGeometryFromTexts(texts, SheetPosition::Booklet, false);
    TPrintoutZindoTest test("Booklet Test", g);
    std::vector<Segment> marks = DrawnSegments(test, caps);

    LabelPrintJob job;
    job.Frame = 1;
    job.Geometry.OffsetX = g.OffsetX;
    job.Geometry.OffsetY = g.OffsetY;
    job.Geometry.BookletW = g.BookletW;
    job.Geometry.BookletH = g.BookletH;
    TPrintoutZindo label("Tembroline", job);
    RecordingSurface surface(caps);
    label.DrawPage(surface, 1, DeviceRect{0, 0, caps.horzRes, caps.vertRes}, Printout::kFlags);
    const Segment frameTop = Segments(surface).at(0);  // (left, top) -> (right, top)

    ASSERT_FALSE(marks.empty());
    const Segment& topLeftArm = marks.front();  // sorted: the top-left corner comes first
    EXPECT_EQ(frameTop.x1, 480);
    EXPECT_EQ(topLeftArm.x1, frameTop.x1);
    EXPECT_EQ(frameTop.y1, PlacePanel(DeviceScale::FromCaps(caps), g).top);
    EXPECT_TRUE(HasSegment(surface, {frameTop.x1, frameTop.y1, frameTop.x2, frameTop.y1, kSolid}));
    // The top-left mark's corner point is the frame's corner.
    bool corner = false;
    for (const Segment& s : marks) corner |= s.x2 == frameTop.x1 && s.y2 == frameTop.y1;
    EXPECT_TRUE(corner);
}

TEST(TestSheetPrintout, MarksTheCornersOfTheLabelThatTheSameSettingsPrint) {
    const DeviceCaps caps = FineCaps(13, 21);
    struct Case {
        const char* name;
        const char* bookletX;
        const char* inlay2Y;
        const char* bookletW;
        const char* spine;
        int32_t twoPages;
    } cases[] = {{"defaults", "17.0", "147.0", "118.5", "7.0", 1},
                 {"single booklet", "20.3", "147.0", "118.5", "7.0", 0},
                 {"odd tenths", "20.3", "146.7", "121.9", "6.1", 1},
                 {"negative offsets", "-4.5", "-2.5", "118.0", "8.0", 0}};
    const std::pair<SheetPosition, bool> positions[] = {
        {SheetPosition::Booklet, false}, {SheetPosition::Inlay1, false}, {SheetPosition::Inlay2, true}};
    for (const Case& c : cases) {
        SheetSettings sheet;
        CopyCut(sheet.BookletX, c.bookletX);
        CopyCut(sheet.Inlay2Y, c.inlay2Y);
        CopyCut(sheet.Booklet_W, c.bookletW);
        CopyCut(sheet.InlayEdge_W, c.spine);
        sheet.BookletTwoPages = c.twoPages;
        sheet.PrintFrame = 1;
        for (const auto& [position, offset2] : positions) {
            SCOPED_TRACE(std::string(c.name) + ", " + TestSheetTitle(position));
            const LabelKind kind = position == SheetPosition::Booklet ? LabelKind::Booklet : LabelKind::Inlay;
            const LabelPrintJob job = BuildLabelPrintJob(PrintFormat{}, FontSet{}, kind, sheet,
                                                         SystemColors::Classic(), {}, 96, 600, offset2);
            const SheetGeometry g = TestSheetGeometryFromTexts(SheetTexts(sheet), position, c.twoPages == 1);
            TPrintoutZindo label("Tembroline", job);
            TPrintoutZindoTest test(TestSheetTitle(position), g);
            ASSERT_EQ(label.HalfCount(), PanelCount(g));
            const DeviceScale scale = DeviceScale::FromCaps(caps);
            for (int half = 1; half <= PanelCount(g); ++half) {
                const PanelRect a = PlacePanel(scale, label.Geometry(), half);
                const PanelRect b = PlacePanel(scale, g, half);
                EXPECT_EQ(std::tie(a.left, a.top, a.right, a.bottom, a.spine),
                          std::tie(b.left, b.top, b.right, b.bottom, b.spine))
                    << "half " << half;
            }

            // Every corner of a mark lies on the printed frame.
            RecordingSurface surface(caps);
            label.DrawPage(surface, 1, DeviceRect{0, 0, caps.horzRes, caps.vertRes}, Printout::kFlags);
            const std::vector<Segment> frame = Segments(surface);
            const std::vector<Segment> marks = DrawnSegments(test, caps);
            std::vector<std::pair<int32_t, int32_t>> corners;  // where one arm of a mark meets the other
            for (const Segment& m : marks)
                for (const Segment& n : marks)
                    if (m.x2 == n.x1 && m.y2 == n.y1) corners.emplace_back(m.x2, m.y2);
            ASSERT_GE(corners.size(), size_t(4 * PanelCount(g)));
            for (const auto& corner : corners) {
                const int32_t x = corner.first, y = corner.second;
                const bool onFrame = std::any_of(frame.begin(), frame.end(), [&](const Segment& f) {
                    return std::min(f.x1, f.x2) <= x && x <= std::max(f.x1, f.x2) &&
                           std::min(f.y1, f.y2) <= y && y <= std::max(f.y1, f.y2) &&
                           int64_t(f.x2 - f.x1) * (y - f.y1) == int64_t(f.y2 - f.y1) * (x - f.x1);
                });
                EXPECT_TRUE(onFrame) << x << "," << y;
            }
        }
    }
}
