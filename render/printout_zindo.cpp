#include "render/printout_zindo.h"

#include <algorithm>
#include <cmath>

#include "platform/winstr.h"
#include "render/saved_selections.h"

namespace {

// A line that far right of the device cannot show; hostile levels must not cost
// time or memory.
constexpr int64_t kMaxLevelsWithoutIndent = 1 << 16;
constexpr int32_t kMaxColumns = 1000;

int32_t C32(int64_t v) {
    return SaturateToInt32(v);
}

int32_t Trunc(double v) {
    if (std::isnan(v)) return 0;
    return C32(static_cast<int64_t>(std::max(std::min(v, 9.0e18), -9.0e18)));
}

}  // namespace

TPrintoutZindo::TPrintoutZindo(std::string title, LabelPrintJob job)
    : Printout(std::move(title)), job_(std::move(job)) {
    job_.Columns = std::clamp(job_.Columns, 1, kMaxColumns);
    job_.Geometry.TwoPanels = job_.Geometry.Kind == LabelKind::Booklet && job_.Geometry.TwoPanels;

    const std::vector<ListingLine>& listing = job_.Listing;
    const int32_t count = SaturateToInt32(static_cast<int64_t>(listing.size()));
    lines_.resize(static_cast<size_t>(count));
    // For the tree guides: the next line that is not deeper, and the next one
    // that is shallower, each found for all lines in one backward pass.
    std::vector<int32_t> notDeeper, lower;
    for (int32_t i = count - 1; i >= 0; --i) {
        int32_t level = listing[i].level;
        while (!notDeeper.empty() && listing[notDeeper.back()].level > level) notDeeper.pop_back();
        lines_[i].nextNotDeeper = notDeeper.empty() ? -1 : notDeeper.back();
        notDeeper.push_back(i);
        while (!lower.empty() && listing[lower.back()].level >= level) lower.pop_back();
        lines_[i].nextLower = lower.empty() ? -1 : lower.back();
        lower.push_back(i);
    }
}

TPrintoutZindo::~TPrintoutZindo() = default;

void TPrintoutZindo::GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) {
    minPage = maxPage = fromPage = toPage = 0;
}

bool TPrintoutZindo::PageExists(DrawSurface& s, int page) {
    return PageStart(s, page, 1) >= 0;
}

int TPrintoutZindo::PageCount(DrawSurface& s) {
    const Capacities c = Measure(s);
    int n = 1;
    while (PageStartFor(c, n + 1, 1) >= 0) ++n;
    return n;
}

TextExtent TPrintoutZindo::MeasureWith(DrawSurface& s, int element, const char* text, int32_t escapement) {
    LogFont font = job_.Fonts[element];
    font.lfEscapement = escapement;
    SavedSelections saved(s);
    s.SelectFont(font);
    return s.MeasureText(text);
}

int32_t TPrintoutZindo::BandHeight(DrawSurface& s, int element, const char* text, const DeviceScale& scale) {
    if (!*text) return 0;
    return Trunc(MeasureWith(s, element, text).height + static_cast<double>(scale.pxPerMmY) * 1.0);
}

TPrintoutZindo::Capacities TPrintoutZindo::Measure(DrawSurface& s) {
    const DeviceScale scale = DeviceScale::FromCaps(s.Caps());
    const int64_t height = PanelHeight(scale, job_.Geometry);
    const int64_t lh = std::max<int32_t>(1, MeasureWith(s, FontElement::Structure, "Tg").height);
    const int64_t footerH = BandHeight(s, FontElement::Footer, job_.Fusszeile, scale);
    const int64_t titleH = BandHeight(s, FontElement::Title, job_.Titel, scale);
    // The second title forms a band on a booklet only.
    const int64_t title2H =
        job_.Geometry.Kind == LabelKind::Booklet ? BandHeight(s, FontElement::Title2, job_.Titel2, scale) : 0;
    Capacities c;
    c.first = std::max<int64_t>(0, (height - titleH - title2H - footerH) / lh) * job_.Columns;
    c.plain = std::max<int64_t>(0, (height - footerH) / lh) * job_.Columns;
    return c;
}

int32_t TPrintoutZindo::PageStartFor(const Capacities& c, int page, int half) const {
    if (page < 1 || half < 1 || half > HalfCount()) return -1;
    if (page == 1 && half == 1) return 0;
    // Every later sheet starts at least one line further on, so a page past
    // the listing's length shows nothing (and its sum cannot overflow).
    if (page - 2 >= LineCount()) return -1;
    int64_t start;
    if (HalfCount() == 2) {
        if (page == 1) {
            start = c.first;
        } else {
            if (c.plain == 0) return -1;  // no later sheet can show a line
            start = c.first + c.plain + 2 * c.plain * (page - 2) + (half == 2 ? c.plain : 0);
        }
    } else {
        if (c.plain == 0) return -1;
        start = c.first + (page - 2) * c.plain;
    }
    return start >= LineCount() ? -1 : static_cast<int32_t>(start);
}

int32_t TPrintoutZindo::PageStart(DrawSurface& s, int page, int half) {
    if (page < 1 || half < 1 || half > HalfCount()) return -1;
    if (page == 1 && half == 1) return 0;
    if (page - 2 >= LineCount()) return -1;
    return PageStartFor(Measure(s), page, half);
}

namespace {

void Segment(DrawSurface& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    s.MoveTo(x1, y1);
    s.LineTo(x2, y2);
}

}  // namespace

void TPrintoutZindo::DrawFrame(DrawSurface& s, const PanelRect& p) {
    SavedSelections saved(s);
    s.SelectBlackPen();
    s.MoveTo(p.left, p.top);
    s.LineTo(p.right, p.top);
    s.LineTo(p.right, p.bottom);
    s.LineTo(p.left, p.bottom);
    s.LineTo(p.left, p.top);
    if (p.spine > 0) {
        s.MoveTo(p.left, p.top);
        s.LineTo(C32(int64_t{p.left} - p.spine), p.top);
        s.LineTo(C32(int64_t{p.left} - p.spine), p.bottom);
        s.LineTo(p.left, p.bottom);
        s.MoveTo(p.right, p.top);
        s.LineTo(C32(int64_t{p.right} + p.spine), p.top);
        s.LineTo(C32(int64_t{p.right} + p.spine), p.bottom);
        s.LineTo(p.right, p.bottom);
    }
}

void TPrintoutZindo::DrawBand(DrawSurface& s, int element, TextAlign align, const DeviceRect& band, int32_t x,
                              int32_t y, const char* text) {
    SavedSelections saved(s);
    s.SelectFont(job_.Fonts[element]);
    s.SetTextColor(job_.Colors[element]);
    s.SetTextAlign(align);
    s.DrawText(x, y, band, text);
}

void TPrintoutZindo::DrawSpineTexts(DrawSurface& s, const PanelRect& p, const DeviceScale& scale) {
    if (!*job_.Titel2) return;
    LogFont font = job_.Fonts[FontElement::Title2];
    font.lfEscapement = 900;
    int64_t th = MeasureWith(s, FontElement::Title2, job_.Titel2, 900).height;
    int64_t outerLeft = int64_t{p.left} - p.spine;
    int64_t outerRight = int64_t{p.right} + p.spine;

    {
        SavedSelections saved(s);
        s.SelectFont(font);
        s.SetTextColor(job_.Colors[FontElement::Title2]);
        s.SetTextAlign(TextAlign::LeftTop);
        s.DrawText(C32(outerLeft + (p.spine - th) / 2), Trunc(p.bottom - static_cast<double>(scale.pxPerMmY)),
                   DeviceRect{C32(outerLeft), p.top, p.left, p.bottom}, job_.Titel2);
    }

    font.lfEscapement = -900;
    SavedSelections saved(s);
    s.SelectFont(font);
    s.SetTextColor(job_.Colors[FontElement::Title2]);
    s.SetTextAlign(TextAlign::LeftTop);
    s.DrawText(C32(outerRight - (p.spine - th) / 2), Trunc(p.top + static_cast<double>(scale.pxPerMmY)),
               DeviceRect{p.right, p.top, C32(outerRight), p.bottom}, job_.Titel2);
}

void TPrintoutZindo::DrawPage(DrawSurface& s, int page, const DeviceRect& /*pageRect*/, int /*flags*/) {
    const DeviceScale scale = DeviceScale::FromCaps(s.Caps());
    for (int half = 1; half <= HalfCount(); ++half) {
        const PanelRect p = PlacePanel(scale, job_.Geometry, half);
        SavedSelections saved(s);
        s.SetTransparentBackground();
        s.SelectBlackPen();
        if (job_.Frame == 1) DrawFrame(s, p);

        Bands bands;
        bool titlePage = page == 1 && half == 1;
        if (titlePage) {
            bands.titleH = BandHeight(s, FontElement::Title, job_.Titel, scale);
            if (job_.Geometry.Kind == LabelKind::Booklet)
                bands.title2H = BandHeight(s, FontElement::Title2, job_.Titel2, scale);
        }
        bands.footerH = BandHeight(s, FontElement::Footer, job_.Fusszeile, scale);
        int32_t centre = C32(int64_t{p.left} + (int64_t{p.right} - p.left) / 2);
        double halfMmY = static_cast<double>(scale.pxPerMmY) * 0.5;
        if (bands.titleH > 0)
            DrawBand(s, FontElement::Title, TextAlign::CenterTop,
                     DeviceRect{p.left, p.top, p.right, C32(int64_t{p.top} + bands.titleH)}, centre,
                     Trunc(p.top + halfMmY), job_.Titel);
        if (bands.title2H > 0) {
            int64_t bandTop = int64_t{p.top} + bands.titleH;
            DrawBand(s, FontElement::Title2, TextAlign::CenterTop,
                     DeviceRect{p.left, C32(bandTop), p.right, C32(bandTop + bands.title2H)}, centre,
                     Trunc(static_cast<double>(bandTop) + halfMmY), job_.Titel2);
        }
        if (bands.footerH > 0) {
            int32_t bandTop = C32(int64_t{p.bottom} - bands.footerH);
            DrawBand(s, FontElement::Footer, TextAlign::LeftTop,
                     DeviceRect{p.left, bandTop, p.right, p.bottom},
                     Trunc(p.left + static_cast<double>(scale.pxPerMmX) * 2.0), Trunc(bandTop + halfMmY),
                     job_.Fusszeile);
            SavedSelections saved(s);
            s.SelectBlackPen();
            Segment(s, p.left, bandTop, p.right, bandTop);
        }
        if (job_.Geometry.Kind == LabelKind::Inlay) DrawSpineTexts(s, p, scale);
        DrawListing(s, page, half, p, bands, scale);
        if (bands.titleH + bands.title2H > 0) {
            int32_t ruleY = C32(int64_t{p.top} + bands.titleH + bands.title2H);
            SavedSelections saved(s);
            s.SelectBlackPen();
            Segment(s, p.left, ruleY, p.right, ruleY);
        }
    }
}

void TPrintoutZindo::DrawListing(DrawSurface& s, int page, int half, const PanelRect& p, const Bands& bands,
                                 const DeviceScale& scale) {
    SavedSelections saved(s);
    s.SelectFont(job_.Fonts[FontElement::Structure]);
    s.SetTextColor(job_.Colors[FontElement::Structure]);
    s.SetTextAlign(TextAlign::LeftTop);
    TextExtent tg = s.MeasureText("Tg");
    int32_t w = tg.width;
    int32_t lh = std::max<int32_t>(1, tg.height);
    int64_t colW = (int64_t{p.right} - p.left) / job_.Columns;
    int32_t idx = PageStart(s, page, half);
    int64_t listTop = int64_t{p.top} + bands.titleH + bands.title2H;
    int64_t listBottom = int64_t{p.bottom} - bands.footerH;
    for (int32_t c = 1; c <= job_.Columns; ++c) {
        int64_t colLeft = p.left + (c - 1) * colW;
        int64_t y = listTop;
        if (c > 1) {
            SavedSelections saved(s);
            s.SelectBlackPen();
            Segment(s, C32(colLeft), C32(listTop), C32(colLeft), C32(listBottom));
        }
        while (idx >= 0 && idx < LineCount() && y + lh <= listBottom) {
            DrawLine(s, idx, C32(colLeft), C32(y), C32(colW), w, lh, scale);
            ++idx;
            y += lh;
        }
    }
}

void TPrintoutZindo::DrawLine(DrawSurface& s, int32_t idx, int32_t colLeft, int32_t y, int32_t colW,
                              int32_t w, int32_t lh, const DeviceScale& scale) {
    const ListingLine& line = job_.Listing[idx];
    DeviceRect cell{colLeft, y, C32(int64_t{colLeft} + colW), C32(int64_t{y} + lh)};
    int64_t indent = int64_t{line.level} * w + colLeft;
    const char* text = line.text.c_str();
    int64_t x = indent;
    if (line.kind == ListingLineKind::Directory) {
        if (job_.Lines == 1) {
            DeviceCaps caps = s.Caps();
            if (caps.canStretchDib || caps.canStretchBlt) {
                SavedSelections saved(s);
                s.StretchBitmap(BitmapId::Folder,
                                DeviceRect{C32(indent), y, C32(indent + w), C32(int64_t{y} + lh)});
            }
            x = indent + w;
        }
    } else if (line.kind == ListingLineKind::Disc) {
        if (!*text) text = job_.Titel;
        x = Trunc(static_cast<double>(indent) + static_cast<double>(scale.pxPerMmX) * 0.5);
    }
    {
        SavedSelections saved(s);
        s.DrawText(C32(x), y, cell, text);
    }
    if (job_.Lines == 1 && line.level > 0) DrawTree(s, idx, colLeft, y, w, lh);
}

void TPrintoutZindo::DrawTree(DrawSurface& s, int32_t idx, int32_t colLeft, int32_t y, int32_t w,
                              int32_t lh) {
    const std::vector<ListingLine>& listing = job_.Listing;
    const ListingLine& line = listing[idx];
    const int64_t L = line.level;
    const int64_t halfW = w / 2;
    // Guides right of the device's width are invisible; they are skipped.
    int64_t visible = w > 0 ? (int64_t{s.Caps().horzRes} - colLeft + halfW) / w + 1 : kMaxLevelsWithoutIndent;
    int64_t top = std::min(L, std::max<int64_t>(visible, 0));

    // more[i]: a later line at level i follows before any shallower one. The
    // first line after idx that is not deeper than i lies on the chain
    // nextNotDeeper, then nextLower, whose levels fall strictly.
    std::vector<char> more(static_cast<size_t>(top) + 1, 0);
    int32_t j = lines_[idx].nextNotDeeper;
    for (int64_t i = top; i >= 1; --i) {
        while (j >= 0 && listing[j].level > i) j = lines_[j].nextLower;
        more[i] = j >= 0 && listing[j].level == i;
    }

    int64_t y64 = y;
    for (int64_t i = 1; i <= top; ++i) {
        int64_t gx = i * w + colLeft - halfW;
        if (more[i]) {
            SavedSelections saved(s);
            s.SelectDottedPen();
            Segment(s, C32(gx), y, C32(gx), C32(y64 + lh));
        } else if (i == L) {
            SavedSelections saved(s);
            s.SelectDottedPen();
            Segment(s, C32(gx), y, C32(gx), C32(y64 + lh / 2));
        }
    }

    int64_t base = L * w + colLeft;
    int32_t midY = C32(y64 + lh / 2);
    {
        SavedSelections saved(s);
        s.SelectDottedPen();
        Segment(s, C32(base - halfW), midY, C32(base), midY);
    }

    const bool directory = line.kind == ListingLineKind::Directory;
    const bool boxed = line.marker == ListingMarker::Expanded || line.marker == ListingMarker::Collapsed;
    if (directory && boxed) {
        int64_t lb = base - (3 * int64_t{w}) / 4, tb = y64 + lh / 4;
        int64_t rb = base - w / 4, bb = y64 + (3 * int64_t{lh}) / 4;
        {
            SavedSelections saved(s);
            s.SelectBlackPen();
            s.SelectWhiteBrush();
            s.Rectangle(C32(lb), C32(tb), C32(rb), C32(bb));
        }
        int64_t midBox = tb + (bb - tb) / 2;
        {
            SavedSelections saved(s);
            s.SelectBlackPen();
            Segment(s, C32(lb + (rb - lb) / 4), C32(midBox), C32(rb - (rb - lb) / 4), C32(midBox));
        }
        if (line.marker == ListingMarker::Collapsed) {
            int64_t barX = lb + (rb - lb) / 2;
            SavedSelections saved(s);
            s.SelectBlackPen();
            Segment(s, C32(barX), C32(tb + (bb - tb) / 4), C32(barX), C32(bb - (bb - tb) / 4));
        }
    }
}
