#include "render/printout_zindo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/winstr.h"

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

TPrintoutZindo::TPrintoutZindo(std::string title, const LabelPrintJob& job)
    : Printout(std::move(title)), job_(job) {
    job_.Listing.reset();  // the printout keeps its own copy
    job_.Columns = std::clamp(job_.Columns, 1, kMaxColumns);
    const EntryList* source = job.Listing.get();
    int32_t count = source ? source->Count() : 0;
    lines_.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) listing_.Add(source->Get(i));
    for (int32_t i = 0; i < count; ++i) {
        std::string level(listing_.Field(i, 1));
        std::string kind(listing_.Field(i, 2));
        // Levels past the int32 range cannot be placed on any device; kept in
        // it, level * indentation stays within 64 bits.
        lines_[i].level = SaturateToInt32(ParseDecimal(level.c_str()));
        lines_[i].kind = ParseDecimal32(kind.c_str());
        lines_[i].text = listing_.Field(i, 3);
        lines_[i].marker = listing_.Field(i, 4);
    }
    // For the tree guides: the next line that is not deeper, and the next one
    // that is shallower, each found for all lines in one backward pass.
    std::vector<int32_t> notDeeper, lower;
    for (int32_t i = count - 1; i >= 0; --i) {
        int64_t level = lines_[i].level;
        while (!notDeeper.empty() && lines_[notDeeper.back()].level > level) notDeeper.pop_back();
        lines_[i].nextNotDeeper = notDeeper.empty() ? -1 : notDeeper.back();
        notDeeper.push_back(i);
        while (!lower.empty() && lines_[lower.back()].level >= level) lower.pop_back();
        lines_[i].nextLower = lower.empty() ? -1 : lower.back();
        lower.push_back(i);
    }
}

TPrintoutZindo::~TPrintoutZindo() = default;

void TPrintoutZindo::GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) {
    minPage = maxPage = fromPage = toPage = 0;
}

bool TPrintoutZindo::PageExists(int page) {
    return PageStart(page, 1) >= 0;
}

int TPrintoutZindo::HalfCount() const {
    return job_.Kind == LabelKind::Booklet && job_.TwoPanels == 1 ? 2 : 1;
}

TextExtent TPrintoutZindo::MeasureWith(int element, const char* text, int32_t escapement) {
    LogFont font = job_.Fonts[element];
    font.lfEscapement = escapement;
    surface_->SaveSelections();
    surface_->SelectFont(font);
    TextExtent extent = surface_->MeasureText(text);
    surface_->RestoreSelections();
    return extent;
}

int32_t TPrintoutZindo::BandHeight(int element, const char* text, const DeviceScale& scale) {
    if (!*text) return 0;
    return Trunc(MeasureWith(element, text).height + static_cast<double>(scale.pxPerMmY) * 1.0);
}

TPrintoutZindo::Panel TPrintoutZindo::PlacePanel(const DeviceScale& scale, int half) const {
    Panel p;
    int64_t width, height;
    int64_t x = scale.MmToDeviceX(job_.OffsetX);
    if (job_.Kind == LabelKind::Inlay) {
        float backWidth = job_.InlayW - 2.0f * job_.EdgeW;
        width = scale.MmToDeviceX(backWidth);
        height = scale.MmToDeviceY(job_.InlayH);
        p.spine = scale.MmToDeviceX(job_.EdgeW);
        p.left = C32(x + p.spine - scale.physX);
    } else {
        width = scale.MmToDeviceX(job_.BookletW);
        height = scale.MmToDeviceY(job_.BookletH);
        // The front page (half 1) is the right-hand panel of a double-sided sheet.
        bool right = HalfCount() == 2 && half == 1;
        p.left = C32(x + (right ? width : 0) - scale.physX);
    }
    p.top = C32(static_cast<int64_t>(scale.MmToDeviceY(job_.OffsetY)) - scale.physY);
    p.right = C32(p.left + width);
    p.bottom = C32(p.top + height);
    return p;
}

int32_t TPrintoutZindo::PageStart(int page, int half) {
    if (page < 1 || half < 1 || half > HalfCount()) return -1;
    if (page == 1 && half == 1) return 0;
    if (!surface_) return -1;  // nothing can be measured before SetSurface
    // Every later sheet starts at least one line further on, so a page past
    // the listing's length shows nothing (and its sum cannot overflow).
    if (page - 2 >= LineCount()) return -1;
    DeviceScale scale = DeviceScale::FromCaps(surface_->Caps());
    int64_t height =
        job_.Kind == LabelKind::Inlay ? scale.MmToDeviceY(job_.InlayH) : scale.MmToDeviceY(job_.BookletH);
    int64_t lh = std::max<int32_t>(1, MeasureWith(FontElement::Structure, "Tg").height);
    int64_t footerH = BandHeight(FontElement::Footer, job_.Fusszeile, scale);
    int64_t titleH = BandHeight(FontElement::Title, job_.Titel, scale);
    int64_t title2H =
        job_.Kind == LabelKind::Booklet ? BandHeight(FontElement::Title2, job_.Titel2, scale) : 0;
    int64_t first = std::max<int64_t>(0, (height - titleH - title2H - footerH) / lh) * job_.Columns;
    int64_t plain = std::max<int64_t>(0, (height - footerH) / lh) * job_.Columns;
    int64_t start;
    if (HalfCount() == 2) {
        if (page == 1) {
            start = first;
        } else {
            if (plain == 0) return -1;  // no later sheet can show a line
            start = first + plain + 2 * plain * (page - 2) + (half == 2 ? plain : 0);
        }
    } else {
        if (plain == 0) return -1;
        start = first + (page - 2) * plain;
    }
    return start >= LineCount() ? -1 : static_cast<int32_t>(start);
}

void TPrintoutZindo::Segment(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    surface_->MoveTo(x1, y1);
    surface_->LineTo(x2, y2);
}

void TPrintoutZindo::DrawFrame(const Panel& p) {
    surface_->SaveSelections();
    surface_->SelectBlackPen();
    surface_->MoveTo(p.left, p.top);
    surface_->LineTo(p.right, p.top);
    surface_->LineTo(p.right, p.bottom);
    surface_->LineTo(p.left, p.bottom);
    surface_->LineTo(p.left, p.top);
    if (p.spine > 0) {
        surface_->MoveTo(p.left, p.top);
        surface_->LineTo(C32(int64_t{p.left} - p.spine), p.top);
        surface_->LineTo(C32(int64_t{p.left} - p.spine), p.bottom);
        surface_->LineTo(p.left, p.bottom);
        surface_->MoveTo(p.right, p.top);
        surface_->LineTo(C32(int64_t{p.right} + p.spine), p.top);
        surface_->LineTo(C32(int64_t{p.right} + p.spine), p.bottom);
        surface_->LineTo(p.right, p.bottom);
    }
    surface_->RestoreSelections();
}

void TPrintoutZindo::DrawBand(int element, TextAlign align, const DeviceRect& band, int32_t x, int32_t y,
                              const char* text) {
    surface_->SaveSelections();
    surface_->SelectFont(job_.Fonts[element]);
    surface_->SetTextColor(job_.Colors[element]);
    surface_->SetTextAlign(align);
    surface_->DrawText(x, y, band, text);
    surface_->RestoreSelections();
}

void TPrintoutZindo::DrawSpineTexts(const Panel& p, const DeviceScale& scale) {
    if (!*job_.Titel2) return;
    LogFont font = job_.Fonts[FontElement::Title2];
    font.lfEscapement = 900;
    int64_t th = MeasureWith(FontElement::Title2, job_.Titel2, 900).height;
    int64_t outerLeft = int64_t{p.left} - p.spine;
    int64_t outerRight = int64_t{p.right} + p.spine;

    surface_->SaveSelections();
    surface_->SelectFont(font);
    surface_->SetTextColor(job_.Colors[FontElement::Title2]);
    surface_->SetTextAlign(TextAlign::LeftTop);
    surface_->DrawText(C32(outerLeft + (p.spine - th) / 2),
                       Trunc(p.bottom - static_cast<double>(scale.pxPerMmY)),
                       DeviceRect{C32(outerLeft), p.top, p.left, p.bottom}, job_.Titel2);
    surface_->RestoreSelections();

    font.lfEscapement = -900;
    surface_->SaveSelections();
    surface_->SelectFont(font);
    surface_->SetTextColor(job_.Colors[FontElement::Title2]);
    surface_->SetTextAlign(TextAlign::LeftTop);
    surface_->DrawText(C32(outerRight - (p.spine - th) / 2),
                       Trunc(p.top + static_cast<double>(scale.pxPerMmY)),
                       DeviceRect{p.right, p.top, C32(outerRight), p.bottom}, job_.Titel2);
    surface_->RestoreSelections();
}

void TPrintoutZindo::DrawPage(int page, const DeviceRect& /*pageRect*/, int /*flags*/) {
    if (!surface_) return;
    DeviceScale scale = DeviceScale::FromCaps(surface_->Caps());
    for (int half = 1; half <= HalfCount(); ++half) {
        Panel p = PlacePanel(scale, half);
        surface_->SaveSelections();
        surface_->SetTransparentBackground();
        surface_->SelectBlackPen();
        if (job_.Frame == 1) DrawFrame(p);

        Bands bands;
        bool titlePage = page == 1 && half == 1;
        if (titlePage) {
            bands.titleH = BandHeight(FontElement::Title, job_.Titel, scale);
            if (job_.Kind == LabelKind::Booklet)
                bands.title2H = BandHeight(FontElement::Title2, job_.Titel2, scale);
        }
        bands.footerH = BandHeight(FontElement::Footer, job_.Fusszeile, scale);
        int32_t centre = C32(int64_t{p.left} + (int64_t{p.right} - p.left) / 2);
        double halfMmY = static_cast<double>(scale.pxPerMmY) * 0.5;
        if (bands.titleH > 0)
            DrawBand(FontElement::Title, TextAlign::CenterTop,
                     DeviceRect{p.left, p.top, p.right, C32(int64_t{p.top} + bands.titleH)}, centre,
                     Trunc(p.top + halfMmY), job_.Titel);
        if (bands.title2H > 0) {
            int64_t bandTop = int64_t{p.top} + bands.titleH;
            DrawBand(FontElement::Title2, TextAlign::CenterTop,
                     DeviceRect{p.left, C32(bandTop), p.right, C32(bandTop + bands.title2H)}, centre,
                     Trunc(static_cast<double>(bandTop) + halfMmY), job_.Titel2);
        }
        if (bands.footerH > 0) {
            int32_t bandTop = C32(int64_t{p.bottom} - bands.footerH);
            DrawBand(FontElement::Footer, TextAlign::LeftTop, DeviceRect{p.left, bandTop, p.right, p.bottom},
                     Trunc(p.left + static_cast<double>(scale.pxPerMmX) * 2.0), Trunc(bandTop + halfMmY),
                     job_.Fusszeile);
            surface_->SaveSelections();
            surface_->SelectBlackPen();
            Segment(p.left, bandTop, p.right, bandTop);
            surface_->RestoreSelections();
        }
        if (job_.Kind == LabelKind::Inlay) DrawSpineTexts(p, scale);
        DrawListing(page, half, p, bands, scale);
        if (bands.titleH + bands.title2H > 0) {
            int32_t ruleY = C32(int64_t{p.top} + bands.titleH + bands.title2H);
            surface_->SaveSelections();
            surface_->SelectBlackPen();
            Segment(p.left, ruleY, p.right, ruleY);
            surface_->RestoreSelections();
        }
        surface_->RestoreSelections();
    }
}

void TPrintoutZindo::DrawListing(int page, int half, const Panel& p, const Bands& bands,
                                 const DeviceScale& scale) {
    surface_->SaveSelections();
    surface_->SelectFont(job_.Fonts[FontElement::Structure]);
    surface_->SetTextColor(job_.Colors[FontElement::Structure]);
    surface_->SetTextAlign(TextAlign::LeftTop);
    TextExtent tg = surface_->MeasureText("Tg");
    int32_t w = tg.width;
    int32_t lh = std::max<int32_t>(1, tg.height);
    int64_t colW = (int64_t{p.right} - p.left) / job_.Columns;
    int32_t idx = PageStart(page, half);
    int64_t listTop = int64_t{p.top} + bands.titleH + bands.title2H;
    int64_t listBottom = int64_t{p.bottom} - bands.footerH;
    for (int32_t c = 1; c <= job_.Columns; ++c) {
        int64_t colLeft = p.left + (c - 1) * colW;
        int64_t y = listTop;
        if (c > 1) {
            surface_->SaveSelections();
            surface_->SelectBlackPen();
            Segment(C32(colLeft), C32(listTop), C32(colLeft), C32(listBottom));
            surface_->RestoreSelections();
        }
        while (idx >= 0 && idx < LineCount() && y + lh <= listBottom) {
            DrawLine(idx, C32(colLeft), C32(y), C32(colW), w, lh, scale);
            ++idx;
            y += lh;
        }
    }
    surface_->RestoreSelections();
}

void TPrintoutZindo::DrawLine(int32_t idx, int32_t colLeft, int32_t y, int32_t colW, int32_t w, int32_t lh,
                              const DeviceScale& scale) {
    const Line& line = lines_[idx];
    DeviceRect cell{colLeft, y, C32(int64_t{colLeft} + colW), C32(int64_t{y} + lh)};
    int64_t indent = line.level * w + colLeft;
    std::string text(line.text);
    int64_t x = indent;
    if (line.kind == static_cast<int32_t>(ListingLineKind::Directory)) {
        if (job_.Lines == 1) {
            DeviceCaps caps = surface_->Caps();
            if (caps.canStretchDib || caps.canStretchBlt) {
                surface_->SaveSelections();
                surface_->StretchBitmap(BitmapId::Folder,
                                        DeviceRect{C32(indent), y, C32(indent + w), C32(int64_t{y} + lh)});
                surface_->RestoreSelections();
            }
            x = indent + w;
        }
    } else if (line.kind == static_cast<int32_t>(ListingLineKind::Disc)) {
        if (text.empty()) text = job_.Titel;
        x = Trunc(static_cast<double>(indent) + static_cast<double>(scale.pxPerMmX) * 0.5);
    }
    surface_->SaveSelections();
    surface_->DrawText(C32(x), y, cell, text.c_str());
    surface_->RestoreSelections();
    if (job_.Lines == 1 && line.level > 0) DrawTree(idx, colLeft, y, w, lh);
}

void TPrintoutZindo::DrawTree(int32_t idx, int32_t colLeft, int32_t y, int32_t w, int32_t lh) {
    const Line& line = lines_[idx];
    const int64_t L = line.level;
    const int64_t halfW = w / 2;
    // Guides right of the device's width are invisible; they are skipped.
    int64_t visible =
        w > 0 ? (int64_t{surface_->Caps().horzRes} - colLeft + halfW) / w + 1 : kMaxLevelsWithoutIndent;
    int64_t top = std::min(L, std::max<int64_t>(visible, 0));

    // more[i]: a later line at level i follows before any shallower one. The
    // first line after idx that is not deeper than i lies on the chain
    // nextNotDeeper, then nextLower, whose levels fall strictly.
    std::vector<char> more(static_cast<size_t>(top) + 1, 0);
    int32_t j = line.nextNotDeeper;
    for (int64_t i = top; i >= 1; --i) {
        while (j >= 0 && lines_[j].level > i) j = lines_[j].nextLower;
        more[i] = j >= 0 && lines_[j].level == i;
    }

    int64_t y64 = y;
    for (int64_t i = 1; i <= top; ++i) {
        int64_t gx = i * w + colLeft - halfW;
        if (more[i]) {
            surface_->SaveSelections();
            surface_->SelectDottedPen();
            Segment(C32(gx), y, C32(gx), C32(y64 + lh));
            surface_->RestoreSelections();
        } else if (i == L) {
            surface_->SaveSelections();
            surface_->SelectDottedPen();
            Segment(C32(gx), y, C32(gx), C32(y64 + lh / 2));
            surface_->RestoreSelections();
        }
    }

    int64_t base = L * w + colLeft;
    int32_t midY = C32(y64 + lh / 2);
    surface_->SaveSelections();
    surface_->SelectDottedPen();
    Segment(C32(base - halfW), midY, C32(base), midY);
    surface_->RestoreSelections();

    bool directory = line.kind == static_cast<int32_t>(ListingLineKind::Directory);
    if (directory && (line.marker == "-" || line.marker == "+")) {
        int64_t lb = base - (3 * int64_t{w}) / 4, tb = y64 + lh / 4;
        int64_t rb = base - w / 4, bb = y64 + (3 * int64_t{lh}) / 4;
        surface_->SaveSelections();
        surface_->SelectBlackPen();
        surface_->SelectWhiteBrush();
        surface_->Rectangle(C32(lb), C32(tb), C32(rb), C32(bb));
        surface_->RestoreSelections();
        int64_t midBox = tb + (bb - tb) / 2;
        surface_->SaveSelections();
        surface_->SelectBlackPen();
        Segment(C32(lb + (rb - lb) / 4), C32(midBox), C32(rb - (rb - lb) / 4), C32(midBox));
        surface_->RestoreSelections();
        if (line.marker == "+") {
            int64_t barX = lb + (rb - lb) / 2;
            surface_->SaveSelections();
            surface_->SelectBlackPen();
            Segment(C32(barX), C32(tb + (bb - tb) / 4), C32(barX), C32(bb - (bb - tb) / 4));
            surface_->RestoreSelections();
        }
    }
}
