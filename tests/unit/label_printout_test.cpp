#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/winstr.h"
#include "render/printout_zindo.h"
#include "render/recording_surface.h"
#include "tests/unit/render_test_support.h"

namespace {

using Op = RecordingSurface::Op;
using Pen = RecordingSurface::Pen;
constexpr Pen kSolid = Pen::BlackSolid;
constexpr Pen kDotted = Pen::BlackDotted;

// 2 device pixels per millimetre in both directions, no unprintable margin.
DeviceCaps TwoPxPerMm() {
    DeviceCaps caps;
    caps.horzRes = 2000;
    caps.horzSizeMm = 1000;
    caps.vertRes = 6000;
    caps.vertSizeMm = 3000;
    caps.logPixelsY = 600;
    return caps;
}

LabelPrintJob BaseJob() {
    LabelPrintJob job;
    job.Fonts[Title].lfHeight = -98;  // band 98 + 2 = 100
    job.Fonts[Title2].lfHeight = -38;
    job.Fonts[Footer].lfHeight = -28;
    job.Fonts[Structure].lfHeight = -20;  // "Tg": w = 20, lh = 20
    job.Colors[Title] = 0x0000ff;
    job.Colors[Title2] = 0x00ff00;
    job.Colors[Footer] = 0xff0000;
    job.Colors[Structure] = 0x123456;
    job.Geometry.BookletW = 500.0f;  // 1000 px
    job.Geometry.BookletH = 100.0f;  // 200 px
    job.Geometry.InlayW = 151.0f;
    job.Geometry.InlayH = 117.5f;
    job.Geometry.EdgeW = 7.0f;
    return job;
}

std::vector<ListingLine> NumberedFiles(int count, int level = 1) {
    std::vector<TestLine> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({level, ListingLineKind::File, "N" + std::to_string(i), ""});
    return MakeListing(lines);
}

// Pages by asking for each one, and the printout's own count must agree.
int PageCount(TPrintoutZindo& printout, DrawSurface& surface) {
    int n = 0;
    while (printout.PageExists(surface, n + 1) && n < 1000) ++n;
    EXPECT_EQ(printout.PageCount(surface), n);
    return n;
}

// Draws one page on a fresh surface and checks that every drawing call was
// bracketed and every bracket closed.
RecordingSurface DrawPage(TPrintoutZindo& printout, int page, const DeviceCaps& caps = TwoPxPerMm()) {
    RecordingSurface surface(caps);
    printout.DrawPage(surface, page, DeviceRect{0, 0, caps.horzRes, caps.vertRes}, Printout::kFlags);
    EXPECT_EQ(surface.SaveDepth(), 0);
    EXPECT_EQ(surface.UnmatchedRestores(), 0);
    for (const Op& op : surface.Ops()) {
        bool drawing = op.kind == RecordingSurface::OpKind::DrawText ||
                       op.kind == RecordingSurface::OpKind::LineTo ||
                       op.kind == RecordingSurface::OpKind::Rectangle ||
                       op.kind == RecordingSurface::OpKind::StretchBitmap;
        if (drawing) {
            EXPECT_GE(op.saveDepth, 2) << "drawing call outside its own bracket";
        }
    }
    return surface;
}

// Listing texts (named N...) in drawing order over every page.
std::vector<std::string> ListingTextsOfAllPages(TPrintoutZindo& printout, int pages, const DeviceCaps& caps) {
    std::vector<std::string> texts;
    for (int page = 1; page <= pages; ++page)
        for (const Op& op : TextsDrawn(DrawPage(printout, page, caps)))
            if (op.text[0] == 'N') texts.push_back(op.text);
    return texts;
}

std::vector<Segment> WithPen(const RecordingSurface& surface, Pen pen) {
    std::vector<Segment> out;
    for (const Segment& s : Segments(surface))
        if (s.pen == pen) out.push_back(s);
    return SortedSegments(out);
}

}  // namespace

TEST(LabelPrintout, PaginationAtTheExactCapacities) {
    // Panel 2834 px high, lh 50, title band 100, no footer, 2 columns:
    // sheet 1 holds (2734 / 50) * 2 = 108 lines, every later one (2834 / 50) * 2 = 112.
    DeviceCaps caps = TwoPxPerMm();
    LabelPrintJob job = BaseJob();
    job.Geometry.BookletH = 1417.0f;
    job.Fonts[Structure].lfHeight = -50;
    job.Columns = 2;
    CopyCut(job.Titel, "Title");
    struct Case {
        int lines;
        int pages;
    } cases[] = {{108, 1}, {109, 2}, {220, 2}, {221, 3}};
    for (const Case& c : cases) {
        job.Listing = NumberedFiles(c.lines);
        TPrintoutZindo printout("Tembroline", job);
        RecordingSurface probe(caps);
        EXPECT_EQ(PageCount(printout, probe), c.pages) << c.lines << " lines";
        if (c.lines > 108) {
            EXPECT_EQ(printout.PageStart(probe, 2, 1), 108);
        }
        if (c.lines > 220) {
            EXPECT_EQ(printout.PageStart(probe, 3, 1), 220);
        }
        std::vector<std::string> texts = ListingTextsOfAllPages(printout, c.pages, caps);
        EXPECT_EQ(static_cast<int>(texts.size()), c.lines);
    }
}

TEST(LabelPrintout, EveryLineOnceAcrossSheetsAndInsideTheListingArea) {
    struct Config {
        const char* name;
        LabelKind kind;
        int twoPanels;
    } configs[] = {{"booklet", LabelKind::Booklet, 0},
                   {"double-sided booklet", LabelKind::Booklet, 1},
                   {"inlay", LabelKind::Inlay, 0}};
    DeviceCaps caps = TwoPxPerMm();
    for (const Config& config : configs) {
        LabelPrintJob job = BaseJob();
        job.Geometry.Kind = config.kind;
        job.Geometry.TwoPanels = config.twoPanels;
        job.Columns = 3;
        CopyCut(job.Titel, "Title");
        CopyCut(job.Titel2, "Second");
        CopyCut(job.Fusszeile, "Footer");
        const int count = 700;
        job.Listing = NumberedFiles(count);
        TPrintoutZindo printout("Tembroline", job);
        RecordingSurface probe(caps);
        int pages = PageCount(printout, probe);
        ASSERT_GT(pages, 2) << config.name;
        std::vector<std::string> texts = ListingTextsOfAllPages(printout, pages, caps);
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) expected.push_back("N" + std::to_string(i));
        EXPECT_EQ(texts, expected) << config.name;

        // Each line's cell lies between the bands: above the footer, on sheet 1
        // below the title band(s).
        for (int page = 1; page <= pages; ++page) {
            RecordingSurface s = DrawPage(printout, page, caps);
            int panelHeight = config.kind == LabelKind::Inlay ? 235 : 200;
            for (const Op& op : TextsDrawn(s)) {
                if (op.text[0] != 'N') continue;
                EXPECT_LE(op.rect.bottom, panelHeight - 30) << config.name << " page " << page;
                if (page == 1 && config.twoPanels == 0) {
                    EXPECT_GE(op.rect.top, config.kind == LabelKind::Booklet ? 140 : 100) << config.name;
                }
            }
        }
    }
}

TEST(LabelPrintout, SingleBookletBandsFrameAndRules) {
    LabelPrintJob job = BaseJob();
    job.Geometry.OffsetX = 10.0f;  // left 20
    job.Geometry.OffsetY = 5.0f;   // top 10
    job.Frame = 1;
    CopyCut(job.Titel, "Title");
    CopyCut(job.Titel2, "Second");
    CopyCut(job.Fusszeile, "Footer");
    job.Listing = NumberedFiles(3);
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface s = DrawPage(printout, 1);
    // Panel (20, 10) - (1020, 210); title band 100, second 40, footer 30.
    for (Segment frame : {Segment{20, 10, 1020, 10, kSolid}, Segment{1020, 10, 1020, 210, kSolid},
                          Segment{1020, 210, 20, 210, kSolid}, Segment{20, 210, 20, 10, kSolid}})
        EXPECT_TRUE(HasSegment(s, frame));
    EXPECT_TRUE(HasSegment(s, {20, 180, 1020, 180, kSolid}));  // footer rule
    EXPECT_TRUE(HasSegment(s, {20, 150, 1020, 150, kSolid}));  // rule under the title bands

    std::vector<Op> texts = TextsDrawn(s);
    auto find = [&](const std::string& text) {
        auto it = std::find_if(texts.begin(), texts.end(), [&](const Op& op) { return op.text == text; });
        EXPECT_NE(it, texts.end()) << text;
        return it == texts.end() ? Op() : *it;
    };
    Op title = find("Title");
    EXPECT_EQ(title.x, 520);
    EXPECT_EQ(title.y, 11);
    EXPECT_EQ(title.align, TextAlign::CenterTop);
    EXPECT_EQ(title.font.lfHeight, -98);
    EXPECT_EQ(title.color, 0x0000ffu);
    EXPECT_EQ(title.rect.top, 10);
    EXPECT_EQ(title.rect.bottom, 110);
    Op second = find("Second");
    EXPECT_EQ(second.y, 111);
    EXPECT_EQ(second.rect.top, 110);
    EXPECT_EQ(second.rect.bottom, 150);
    Op footer = find("Footer");
    EXPECT_EQ(footer.x, 24);
    EXPECT_EQ(footer.y, 181);
    EXPECT_EQ(footer.align, TextAlign::LeftTop);
    EXPECT_EQ(footer.rect.top, 180);
    EXPECT_EQ(footer.rect.right, 1020);
    Op first = find("N0");
    EXPECT_EQ(first.rect.top, 150);
    EXPECT_EQ(first.x, 20 + 20);  // level 1 * w
    EXPECT_EQ(first.color, 0x123456u);
}

TEST(LabelPrintout, EmptyListingHasOnePageWithFrameTitleAndFooter) {
    LabelPrintJob job = BaseJob();
    job.Frame = 1;
    CopyCut(job.Titel, "Title");
    CopyCut(job.Fusszeile, "Footer");
    {
        TPrintoutZindo printout("Tembroline", job);
        RecordingSurface probe(TwoPxPerMm());
        EXPECT_TRUE(printout.PageExists(probe, 1));
        EXPECT_FALSE(printout.PageExists(probe, 2));
        EXPECT_FALSE(printout.PageExists(probe, 0));
        RecordingSurface s = DrawPage(printout, 1);
        std::vector<std::string> texts;
        for (const Op& op : TextsDrawn(s)) texts.push_back(op.text);
        EXPECT_EQ(texts, (std::vector<std::string>{"Title", "Footer"}));
        EXPECT_TRUE(HasSegment(s, {0, 0, 1000, 0, kSolid}));
    }
}

TEST(LabelPrintout, DoubleSidedBookletStartsOnTheRightHandPanel) {
    LabelPrintJob job = BaseJob();
    job.Geometry.TwoPanels = 1;
    job.Frame = 1;
    CopyCut(job.Titel, "Title");
    CopyCut(job.Fusszeile, "Footer");
    // First panel: (200 - 100 - 30) / 20 = 3 lines.
    job.Listing = NumberedFiles(5);
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface s = DrawPage(printout, 1);
    EXPECT_EQ(printout.HalfCount(), 2);
    EXPECT_EQ(printout.PageStart(s, 1, 2), 3);
    std::vector<std::pair<std::string, int32_t>> placed;
    for (const Op& op : TextsDrawn(s)) placed.push_back({op.text, op.x});
    EXPECT_EQ(placed, (std::vector<std::pair<std::string, int32_t>>{{"Title", 1500},
                                                                    {"Footer", 1004},
                                                                    {"N0", 1020},
                                                                    {"N1", 1020},
                                                                    {"N2", 1020},
                                                                    {"Footer", 4},
                                                                    {"N3", 20},
                                                                    {"N4", 20}}));
    EXPECT_TRUE(HasSegment(s, {1000, 0, 2000, 0, kSolid}));  // right-hand frame
    EXPECT_TRUE(HasSegment(s, {0, 0, 1000, 0, kSolid}));     // left-hand frame
    EXPECT_FALSE(printout.PageExists(s, 2));

    // A listing that fits on the right-hand panel leaves the left one with frame and footer only.
    job.Listing = NumberedFiles(3);
    TPrintoutZindo fits("Tembroline", job);
    RecordingSurface t = DrawPage(fits, 1);
    for (const Op& op : TextsDrawn(t))
        if (op.x < 1000) {
            EXPECT_EQ(op.text, "Footer");
        }
    EXPECT_TRUE(HasSegment(t, {0, 200, 0, 0, kSolid}));
}

TEST(LabelPrintout, OffsetOf17MmOnA4800By203Device) {
    DeviceCaps caps;
    caps.horzRes = 4800;
    caps.horzSizeMm = 203;
    caps.vertRes = 6800;
    caps.vertSizeMm = 288;
    LabelPrintJob job = BaseJob();
    job.Geometry.OffsetX = 17.0f;
    job.Geometry.BookletW = 118.5f;
    job.Geometry.BookletH = 120.0f;
    job.Frame = 1;
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface s = DrawPage(printout, 1, caps);
    // 17.0 * 23.645 = 401.97 -> 401; 118.5 * 23.645 = 2801.97 -> 2801; 120 * 23.611 = 2833.3 -> 2833.
    EXPECT_TRUE(HasSegment(s, {401, 0, 401 + 2801, 0, kSolid}));
    EXPECT_TRUE(HasSegment(s, {401 + 2801, 0, 401 + 2801, 2833, kSolid}));
}

TEST(LabelPrintout, TreeGuidesConnectorsAndExpandBoxes) {
    LabelPrintJob job = BaseJob();
    job.Lines = 1;
    // Line y = index * 20, w = 20, lh = 20, column from x = 0.
    job.Listing = MakeListing({{0, ListingLineKind::Disc, "D", "-"},
                               {1, ListingLineKind::Directory, "A", "-"},
                               {2, ListingLineKind::Directory, "B", "-"},
                               {3, ListingLineKind::Directory, "C", "+"},  // last child of B
                               {2, ListingLineKind::File, "F", ""},
                               {1, ListingLineKind::Directory, "E", "0"}});
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface s = DrawPage(printout, 1);

    std::vector<Segment> dotted = {
        {10, 20, 10, 40, kDotted},   {10, 30, 20, 30, kDotted},  // A
        {10, 40, 10, 60, kDotted},   {30, 40, 30, 60, kDotted},
        {30, 50, 40, 50, kDotted},  // B
        {10, 60, 10, 80, kDotted},   {30, 60, 30, 80, kDotted},
        {50, 60, 50, 70, kDotted},  // C: corner at 3
        {50, 70, 60, 70, kDotted},  //
        {10, 80, 10, 100, kDotted},  {30, 80, 30, 90, kDotted},
        {30, 90, 40, 90, kDotted},                                 // F: corner at 2
        {10, 100, 10, 110, kDotted}, {10, 110, 20, 110, kDotted},  // E: last, corner
    };
    EXPECT_EQ(WithPen(s, kDotted), SortedSegments(dotted));
    // Boxes: minus for A and B, minus and plus bar for C, none for E ("0").
    std::vector<Segment> solid = {{7, 30, 13, 30, kSolid},
                                  {27, 50, 33, 50, kSolid},
                                  {47, 70, 53, 70, kSolid},
                                  {50, 67, 50, 73, kSolid}};
    EXPECT_EQ(WithPen(s, kSolid), SortedSegments(solid));
    std::vector<Op> boxes = s.OpsOfKind(RecordingSurface::OpKind::Rectangle);
    ASSERT_EQ(boxes.size(), 3u);
    const DeviceRect expected[] = {{5, 25, 15, 35}, {25, 45, 35, 55}, {45, 65, 55, 75}};
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].rect.left, expected[i].left);
        EXPECT_EQ(boxes[i].rect.top, expected[i].top);
        EXPECT_EQ(boxes[i].rect.right, expected[i].right);
        EXPECT_EQ(boxes[i].rect.bottom, expected[i].bottom);
        EXPECT_EQ(boxes[i].pen, kSolid);
        EXPECT_EQ(boxes[i].brush, RecordingSurface::Brush::White);
    }
    // Folder icons one step wide and one line high; directory texts one step further.
    std::vector<Op> icons = s.OpsOfKind(RecordingSurface::OpKind::StretchBitmap);
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[0].rect.left, 20);
    EXPECT_EQ(icons[0].rect.top, 20);
    EXPECT_EQ(icons[0].rect.right, 40);
    EXPECT_EQ(icons[0].rect.bottom, 40);
    std::vector<std::pair<std::string, int32_t>> placed;
    for (const Op& op : TextsDrawn(s)) placed.push_back({op.text, op.x});
    EXPECT_EQ(placed, (std::vector<std::pair<std::string, int32_t>>{
                          {"D", 1}, {"A", 40}, {"B", 60}, {"C", 80}, {"F", 40}, {"E", 40}}));
}

TEST(LabelPrintout, LinesOffAndDevicesThatCannotStretch) {
    std::vector<ListingLine> listing = MakeListing({{0, ListingLineKind::Disc, "D", "-"},
                                                    {1, ListingLineKind::Directory, "A", "-"},
                                                    {2, ListingLineKind::Directory, "B", "+"},
                                                    {2, ListingLineKind::File, "F", ""}});
    LabelPrintJob job = BaseJob();
    job.Listing = listing;
    {
        TPrintoutZindo printout("Tembroline", job);
        RecordingSurface s = DrawPage(printout, 1);
        EXPECT_TRUE(WithPen(s, kDotted).empty());
        EXPECT_TRUE(s.OpsOfKind(RecordingSurface::OpKind::Rectangle).empty());
        EXPECT_TRUE(s.OpsOfKind(RecordingSurface::OpKind::StretchBitmap).empty());
        std::vector<Op> texts = TextsDrawn(s);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[2].x, 40);  // directory B
        EXPECT_EQ(texts[3].x, 40);  // file F of the same level
    }
    job.Lines = 1;
    struct Case {
        bool dib, blt;
        size_t icons;
    } cases[] = {{false, false, 0}, {false, true, 2}, {true, false, 2}};
    for (const Case& c : cases) {
        DeviceCaps caps = TwoPxPerMm();
        caps.canStretchDib = c.dib;
        caps.canStretchBlt = c.blt;
        TPrintoutZindo printout("Tembroline", job);
        RecordingSurface s = DrawPage(printout, 1, caps);
        EXPECT_EQ(s.OpsOfKind(RecordingSurface::OpKind::StretchBitmap).size(), c.icons);
        EXPECT_EQ(TextsDrawn(s)[2].x, 60);  // indented past the icon either way
    }
}

TEST(LabelPrintout, EmptyDiscNamePrintsTheTitleAndLongNamesAreClipped) {
    LabelPrintJob job = BaseJob();
    job.Geometry.OffsetX = 10.0f;  // left 20
    job.Columns = 2;               // colW 500
    CopyCut(job.Titel, "MyTitle");
    std::string longName(300, 'x');
    job.Listing =
        MakeListing({{0, ListingLineKind::Disc, "", "-"}, {1, ListingLineKind::File, longName, ""}});
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface s = DrawPage(printout, 1);
    std::vector<Op> texts = TextsDrawn(s);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "MyTitle");
    EXPECT_EQ(texts[1].align, TextAlign::LeftTop);
    EXPECT_EQ(texts[1].x, 21);  // 0.5 mm from the column's edge
    EXPECT_EQ(texts[2].text, longName);
    EXPECT_EQ(texts[2].rect.left, 20);
    EXPECT_EQ(texts[2].rect.right, 520);
    EXPECT_EQ(texts[2].rect.top, 120);
    EXPECT_EQ(texts[2].rect.bottom, 140);
}

TEST(LabelPrintout, ColumnRulesAndAPartlyFilledLastColumn) {
    LabelPrintJob job = BaseJob();
    job.Columns = 3;  // colW 333, 10 lines per column
    job.Listing = NumberedFiles(25);
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface s = DrawPage(printout, 1);
    EXPECT_EQ(WithPen(s, kSolid), SortedSegments({{333, 0, 333, 200, kSolid}, {666, 0, 666, 200, kSolid}}));
    int third = 0;
    for (const Op& op : TextsDrawn(s))
        if (op.rect.left == 666) ++third;
    EXPECT_EQ(third, 5);

    // Rules are drawn even when the listing leaves the columns empty; 0 columns print as one.
    job.Listing.clear();
    TPrintoutZindo empty("Tembroline", job);
    EXPECT_EQ(WithPen(DrawPage(empty, 1), kSolid).size(), 2u);
    job.Columns = 0;
    job.Listing = NumberedFiles(12);
    TPrintoutZindo zero("Tembroline", job);
    RecordingSurface z = DrawPage(zero, 1);
    EXPECT_TRUE(WithPen(z, kSolid).empty());
    EXPECT_EQ(TextsDrawn(z).size(), 10u);
    EXPECT_EQ(TextsDrawn(z)[0].rect.right, 1000);
}

TEST(LabelPrintout, NoEndlessSheetsWhenNoLineFits) {
    LabelPrintJob job = BaseJob();
    job.Fonts[Structure].lfHeight = -500;  // taller than the 200 px panel
    job.Listing = NumberedFiles(3);
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface probe(TwoPxPerMm());
    EXPECT_TRUE(printout.PageExists(probe, 1));
    EXPECT_FALSE(printout.PageExists(probe, 2));
    EXPECT_TRUE(TextsDrawn(DrawPage(printout, 1)).empty());
}

TEST(LabelPrintout, InlaySpinesOnEverySheetTitleOnlyOnTheFirst) {
    DeviceCaps caps = TwoPxPerMm();
    caps.physOffsetX = 6;
    caps.physOffsetY = 4;
    LabelPrintJob job = BaseJob();
    job.Geometry.Kind = LabelKind::Inlay;
    job.Geometry.TwoPanels = 1;  // ignored for an inlay
    job.Frame = 1;
    job.Geometry.OffsetX = 24.0f;
    job.Geometry.OffsetY = 9.0f;
    job.Fonts[Title2].lfHeight = -10;
    CopyCut(job.Titel, "Title");
    CopyCut(job.Titel2, "SPINE");
    CopyCut(job.Fusszeile, "Footer");
    job.Listing = NumberedFiles(20);
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface probe(caps);
    // Back panel: left 48 + 14 - 6 = 56, top 18 - 4 = 14, width 274, height 235; spine 14.
    // Sheet 1: (235 - 100 - 30) / 20 = 5 lines, later sheets (235 - 30) / 20 = 10.
    ASSERT_EQ(PageCount(printout, probe), 3);
    EXPECT_EQ(printout.HalfCount(), 1);
    for (int page = 1; page <= 3; ++page) {
        RecordingSurface s = DrawPage(printout, page, caps);
        std::vector<Op> spines, titles, footers;
        for (const Op& op : TextsDrawn(s)) {
            if (op.text == "SPINE") spines.push_back(op);
            if (op.text == "Title") titles.push_back(op);
            if (op.text == "Footer") footers.push_back(op);
        }
        EXPECT_EQ(titles.size(), page == 1 ? 1u : 0u);
        EXPECT_EQ(footers.size(), 1u);
        ASSERT_EQ(spines.size(), 2u) << "page " << page;
        const Op& up = spines[0];
        EXPECT_EQ(up.font.lfEscapement, 900);
        EXPECT_EQ(up.color, 0x00ff00u);
        EXPECT_EQ(up.x, 42 + (14 - 10) / 2);
        EXPECT_EQ(up.y, 249 - 2);
        EXPECT_EQ(up.rect.left, 42);
        EXPECT_EQ(up.rect.top, 14);
        EXPECT_EQ(up.rect.right, 56);
        EXPECT_EQ(up.rect.bottom, 249);
        const Op& down = spines[1];
        EXPECT_EQ(down.font.lfEscapement, -900);
        EXPECT_EQ(down.x, 344 - (14 - 10) / 2);
        EXPECT_EQ(down.y, 14 + 2);
        EXPECT_EQ(down.rect.left, 330);
        EXPECT_EQ(down.rect.right, 344);
        // Open outlines of both strips.
        for (Segment strip : {Segment{56, 14, 42, 14, kSolid}, Segment{42, 14, 42, 249, kSolid},
                              Segment{42, 249, 56, 249, kSolid}, Segment{330, 14, 344, 14, kSolid},
                              Segment{344, 14, 344, 249, kSolid}, Segment{344, 249, 330, 249, kSolid}})
            EXPECT_TRUE(HasSegment(s, strip)) << strip.x1 << "," << strip.y1;
    }
    // The second title never forms a band on an inlay: the listing starts under the title.
    RecordingSurface first = DrawPage(printout, 1, caps);
    for (const Op& op : TextsDrawn(first))
        if (op.text == "N0") {
            EXPECT_EQ(op.rect.top, 14 + 100);
        }
}

TEST(LabelPrintout, InlaySpineTextTallerThanTheStripAndNoSpineText) {
    LabelPrintJob job = BaseJob();
    job.Geometry.Kind = LabelKind::Inlay;
    job.Frame = 1;
    job.Fonts[Title2].lfHeight = -30;  // th 30 > spine 14
    CopyCut(job.Titel2, "SPINE");
    TPrintoutZindo tall("Tembroline", job);
    std::vector<Op> texts = TextsDrawn(DrawPage(tall, 1));
    ASSERT_EQ(texts.size(), 2u);
    // Left strip 0 .. 14: the text box overhangs it on both sides and is clipped to it.
    EXPECT_EQ(texts[0].x, (14 - 30) / 2);
    EXPECT_EQ(texts[0].rect.left, 0);
    EXPECT_EQ(texts[0].rect.right, 14);

    job.Titel2[0] = 0;
    TPrintoutZindo none("Tembroline", job);
    RecordingSurface s = DrawPage(none, 1);
    EXPECT_TRUE(TextsDrawn(s).empty());
    EXPECT_TRUE(HasSegment(s, {14, 0, 0, 0, kSolid}));
}

TEST(LabelPrintout, CopiesTheJobAndReportsNoPageRange) {
    LabelPrintJob job = BaseJob();
    job.Listing = NumberedFiles(2);
    CopyCut(job.Titel, "Before");
    TPrintoutZindo printout("Tembroline", job);
    job.Listing.clear();
    CopyCut(job.Titel, "After");
    std::vector<std::string> texts;
    for (const Op& op : TextsDrawn(DrawPage(printout, 1))) texts.push_back(op.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Before", "N0", "N1"}));
    int a = 9, b = 9, c = 9, d = 9;
    printout.GetPageRange(a, b, c, d);
    EXPECT_EQ(a + b + c + d, 0);
    EXPECT_EQ(printout.Title(), "Tembroline");
}

TEST(LabelPrintout, HostileLevelsAndPageNumbersStayInRange) {
    // Levels beyond any device width, as a damaged listing may carry them.
    LabelPrintJob job = BaseJob();
    job.Lines = 1;
    job.Listing = MakeListing({{INT32_MAX, ListingLineKind::File, "DEEP", ""},
                               {INT32_MIN, ListingLineKind::Directory, "NEG", "-"},
                               {INT32_MAX, ListingLineKind::Directory, "DIR", "+"}});
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface s = DrawPage(printout, 1);
    std::vector<Op> texts = TextsDrawn(s);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].x, INT32_MAX);  // far right, not wrapped round to the left
    EXPECT_EQ(texts[1].x, INT32_MIN);
    EXPECT_EQ(texts[2].x, INT32_MAX);

    // A huge panel with one-pixel lines in many columns: page numbers far past
    // the listing end the pages instead of wrapping.
    job.Listing = NumberedFiles(3);
    job.Geometry.BookletH = 1.0e9f;
    job.Fonts[Structure].lfHeight = -1;
    job.Columns = 1000;
    for (int twoPanels : {0, 1}) {
        job.Geometry.TwoPanels = twoPanels;
        TPrintoutZindo big("Tembroline", job);
        RecordingSurface probe(TwoPxPerMm());
        EXPECT_EQ(big.PageStart(probe, INT32_MAX, 1), -1) << twoPanels;
        if (twoPanels) {
            EXPECT_EQ(big.PageStart(probe, INT32_MAX, 2), -1);
        }
    }
}

TEST(LabelPrintout, DrawingOrderOfASheet) {
    // The order decides what hides what: the white box covers the guide under
    // it, the rule under the titles is drawn over the column rules' ends.
    LabelPrintJob job = BaseJob();
    job.Frame = 1;
    job.Lines = 1;
    job.Columns = 2;  // colW 500; one line per column between the bands
    CopyCut(job.Titel, "Title");
    CopyCut(job.Titel2, "Second");
    CopyCut(job.Fusszeile, "Footer");
    job.Listing =
        MakeListing({{0, ListingLineKind::Disc, "D", "-"}, {1, ListingLineKind::Directory, "A", "+"}});
    TPrintoutZindo printout("Tembroline", job);
    RecordingSurface s = DrawPage(printout, 1);
    std::vector<std::string> drawn;
    for (const Op& op : s.Ops()) {
        auto at = [](auto... v) {
            std::string out;
            for (int32_t n : {static_cast<int32_t>(v)...})
                out += (out.empty() ? "" : ",") + std::to_string(n);
            return out;
        };
        switch (op.kind) {
            case RecordingSurface::OpKind::DrawText:
                drawn.push_back("text " + op.text + " " + at(op.x, op.y));
                break;
            case RecordingSurface::OpKind::LineTo:
                drawn.push_back(std::string(op.pen == kDotted ? "dotted " : "line ") +
                                at(op.fromX, op.fromY, op.x, op.y));
                break;
            case RecordingSurface::OpKind::Rectangle:
                drawn.push_back("box " + at(op.rect.left, op.rect.top, op.rect.right, op.rect.bottom));
                break;
            case RecordingSurface::OpKind::StretchBitmap:
                drawn.push_back("icon " + at(op.rect.left, op.rect.top, op.rect.right, op.rect.bottom));
                break;
            default:
                break;
        }
    }
    EXPECT_EQ(drawn,
              (std::vector<std::string>{
                  "line 0,0,1000,0", "line 1000,0,1000,200", "line 1000,200,0,200", "line 0,200,0,0",
                  "text Title 500,1", "text Second 500,101", "text Footer 4,171", "line 0,170,1000,170",
                  "text D 1,140", "line 500,140,500,170", "icon 520,140,540,160", "text A 540,140",
                  "dotted 510,140,510,150", "dotted 510,150,520,150", "box 505,145,515,155",
                  "line 507,150,513,150", "line 510,147,510,153", "line 0,140,1000,140"}));
}
