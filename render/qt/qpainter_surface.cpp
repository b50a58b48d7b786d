#include "render/qt/qpainter_surface.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QRect>

#include "platform/qt/qt_text.h"
#include "platform/winstr.h"
#include "resources/qt/resource_icons.h"

namespace {

QRect ToQRect(const DeviceRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QFont::StyleHint StyleHintOf(uint8_t pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
        case 0x10:
            return QFont::Serif;
        case 0x20:
            return QFont::SansSerif;
        case 0x30:
            return QFont::Monospace;
        case 0x40:
            return QFont::Cursive;
        case 0x50:
            return QFont::Decorative;
        default:
            return QFont::AnyStyle;
    }
}

int BoxHeight(const QFont& font, QPaintDevice* device) {
    QFontMetrics metrics(font, device);
    return metrics.ascent() + metrics.descent();
}

const QImage& FolderImage() {
    static const QImage image = BitmapResource(BitmapId::Folder).toImage();
    return image;
}

}  // namespace

QPainterSurface::QPainterSurface(QPainter& painter)
    : QPainterSurface(painter, CapsOf(painter.device()), painter.device()) {}

QPainterSurface::QPainterSurface(QPainter& painter, const DeviceCaps& caps, QPaintDevice* metricsDevice)
    : painter_(painter), caps_(caps), metricsDevice_(metricsDevice ? metricsDevice : painter.device()) {
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setBrush(Qt::white);
    ApplyPen();
}

DeviceCaps QPainterSurface::CapsOf(QPaintDevice* device) {
    DeviceCaps caps;
    if (!device) return caps;
    caps.logPixelsY = device->logicalDpiY();
    if (auto* printer = dynamic_cast<QPrinter*>(device)) {
        const QPageLayout layout = printer->pageLayout();
        const int resolution = printer->resolution();
        const QRect paper = layout.fullRectPixels(resolution);
        const QRect printable = layout.paintRectPixels(resolution);
        const QRectF printableMm = layout.paintRect(QPageLayout::Millimeter);
        caps.horzRes = printable.width();
        caps.vertRes = printable.height();
        caps.horzSizeMm = qRound(printableMm.width());
        caps.vertSizeMm = qRound(printableMm.height());
        caps.physOffsetX = printable.left() - paper.left();
        caps.physOffsetY = printable.top() - paper.top();
        return caps;
    }
    caps.horzRes = device->width();
    caps.vertRes = device->height();
    caps.horzSizeMm = device->widthMM();
    caps.vertSizeMm = device->heightMM();
    return caps;
}

QFont QPainterSurface::FontFor(const LogFont& logFont, QPaintDevice* metricsDevice, int32_t logPixelsY) {
    QFont font;
    const QString face = FromCoreText(
        std::string_view(logFont.lfFaceName, strnlen(logFont.lfFaceName, sizeof logFont.lfFaceName)));
    // Stored faces are Windows names; fontconfig's metric aliases turn "Arial"
    // into Liberation Sans and so on, which keeps the layout widths.
    if (!face.isEmpty()) font.setFamily(face);
    font.setStyleHint(StyleHintOf(logFont.lfPitchAndFamily));
    // Unhinted outlines scale proportionally, so a scaled preview matches paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const int weight = logFont.lfWeight <= 0 ? 400 : std::clamp<int>(logFont.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);

    int32_t height = logFont.lfHeight;
    if (height == 0) height = -MulDiv(10, logPixelsY > 0 ? logPixelsY : 96, 72);  // no size: 10 points
    if (height < 0) {
        font.setPixelSize(std::max(1, -height));
        return font;
    }
    // A positive height is the cell: find the pixel size whose box is that tall.
    int pixels = height;
    font.setPixelSize(pixels);
    for (int round = 0; round < 4; ++round) {
        const int box = BoxHeight(font, metricsDevice);
        if (box == height || box <= 0) break;
        const int next = std::max(1, static_cast<int>(static_cast<int64_t>(pixels) * height / box));
        if (next == pixels) break;
        pixels = next;
        font.setPixelSize(pixels);
    }
    while (pixels > 1 && BoxHeight(font, metricsDevice) > height) font.setPixelSize(--pixels);
    return font;
}

void QPainterSurface::SetVisiblePart(const DeviceRect& part) {
    culling_ = true;
    visible_ = part;
}

bool QPainterSurface::Hidden(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
    if (!culling_) return false;
    return right < visible_.left || left > visible_.right || bottom < visible_.top || top > visible_.bottom;
}

void QPainterSurface::SelectFont(const LogFont& font) {
    current_.font = FontFor(font, metricsDevice_, caps_.logPixelsY);
    current_.escapement = font.lfEscapement;
}

void QPainterSurface::SetTextColor(uint32_t rgb) {
    current_.textColor = QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void QPainterSurface::SetTextAlign(TextAlign align) {
    current_.align = align;
}

void QPainterSurface::SetTransparentBackground() {
    painter_.setBackgroundMode(Qt::TransparentMode);
}

TextExtent QPainterSurface::MeasureText(const char* text) {
    const QFontMetrics metrics(current_.font, metricsDevice_);
    return TextExtent{metrics.horizontalAdvance(FromCoreText(text ? text : "")),
                      metrics.ascent() + metrics.descent()};
}

void QPainterSurface::DrawText(int32_t x, int32_t y, const DeviceRect& clip, const char* text) {
    // Text never leaves its clip rectangle.
    if (Hidden(clip.left, clip.top, clip.right, clip.bottom)) return;
    const QString string = FromCoreText(text ? text : "");
    if (string.isEmpty()) return;
    const QFontMetrics metrics(current_.font, metricsDevice_);
    painter_.save();
    painter_.setClipRect(ToQRect(clip), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter_.setFont(current_.font);
    painter_.setPen(current_.textColor);
    painter_.translate(x, y);
    // Escapement is counter-clockwise on the page; Qt turns clockwise with y down.
    if (current_.escapement != 0) painter_.rotate(-current_.escapement / 10.0);
    const int shift = current_.align == TextAlign::CenterTop ? metrics.horizontalAdvance(string) / 2 : 0;
    painter_.drawText(QPoint(-shift, metrics.ascent()), string);
    painter_.restore();
}

void QPainterSurface::ApplyPen() {
    if (current_.pen == PenKind::Black) {
        QPen pen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap);
        pen.setCosmetic(true);
        painter_.setPen(pen);
        return;
    }
    // Dots of one printer pixel vanish into a solid line at 1200 dpi; keep them
    // as large as a screen's so the guides still read as dotted on paper.
    QPen pen(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setCosmetic(true);
    const int dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96;
    const qreal dot = std::max(1, (dpi + 48) / 96);
    pen.setDashPattern({dot, dot});
    painter_.setPen(pen);
}

void QPainterSurface::SelectBlackPen() {
    current_.pen = PenKind::Black;
    ApplyPen();
}

void QPainterSurface::SelectDottedPen() {
    current_.pen = PenKind::Dotted;
    ApplyPen();
}

void QPainterSurface::SelectWhiteBrush() {
    painter_.setBrush(Qt::white);
}

void QPainterSurface::MoveTo(int32_t x, int32_t y) {
    position_ = QPoint(x, y);
}

void QPainterSurface::LineTo(int32_t x, int32_t y) {
    QPoint from = position_;
    QPoint to(x, y);
    position_ = to;
    if (from == to) return;
    if (Hidden(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
               std::max(from.y(), to.y())))
        return;
    // A flat-capped cosmetic line sets the pixels of [low, high) along its axis
    // whichever way it runs. The printouts want the start pixel and not the end
    // one, so a line running left or up moves one pixel toward its start.
    // Slanted lines (the printouts draw none) are left as Qt draws them.
    if (from.y() == to.y() && to.x() < from.x()) {
        from.rx() += 1;
        to.rx() += 1;
    } else if (from.x() == to.x() && to.y() < from.y()) {
        from.ry() += 1;
        to.ry() += 1;
    }
    painter_.drawLine(from, to);
}

void QPainterSurface::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right <= left || bottom <= top) return;
    if (Hidden(left, top, right, bottom)) return;
    // Right and bottom are outside the outline.
    painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QPainterSurface::StretchBitmap(BitmapId bitmap, const DeviceRect& dest) {
    if (bitmap != BitmapId::Folder || FolderImage().isNull()) return;
    if (dest.right <= dest.left || dest.bottom <= dest.top) return;
    if (Hidden(dest.left, dest.top, dest.right, dest.bottom)) return;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A PDF would otherwise take the bitmap as JPEG, with ringing round its edges.
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    painter_.drawImage(ToQRect(dest), FolderImage());
    painter_.restore();
}

void QPainterSurface::FillWhite() {
    painter_.fillRect(QRect(0, 0, caps_.horzRes, caps_.vertRes), Qt::white);
}

void QPainterSurface::SaveSelections() {
    saved_.push_back(current_);
}

void QPainterSurface::RestoreSelections() {
    if (saved_.empty()) return;
    current_ = saved_.back();
    saved_.pop_back();
    ApplyPen();
    painter_.setBrush(Qt::white);
}
