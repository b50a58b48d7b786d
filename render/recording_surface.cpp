#include "render/recording_surface.h"

#include <cstdlib>
#include <cstring>

RecordingSurface::Op& RecordingSurface::Record(OpKind kind) {
    Op& op = ops_.emplace_back();
    op.kind = kind;
    op.font = current_.font;
    op.color = current_.color;
    op.align = current_.align;
    op.pen = current_.pen;
    op.brush = current_.brush;
    op.saveDepth = SaveDepth();
    return op;
}

TextExtent RecordingSurface::ExtentFor(const LogFont& font, const char* text) {
    int64_t h = font.lfHeight == 0 ? kDefaultFontHeight : std::llabs(static_cast<int64_t>(font.lfHeight));
    int64_t chars = text ? static_cast<int64_t>(std::strlen(text)) : 0;
    return TextExtent{static_cast<int32_t>(chars * h / 2), static_cast<int32_t>(h)};
}

void RecordingSurface::SelectFont(const LogFont& font) {
    current_.font = font;
    Record(OpKind::SelectFont);
}

void RecordingSurface::SetTextColor(uint32_t rgb) {
    current_.color = rgb;
    Record(OpKind::SetTextColor);
}

void RecordingSurface::SetTextAlign(TextAlign align) {
    current_.align = align;
    Record(OpKind::SetTextAlign);
}

void RecordingSurface::SetTransparentBackground() {
    Record(OpKind::SetTransparentBackground);
}

TextExtent RecordingSurface::MeasureText(const char* text) {
    Record(OpKind::MeasureText).text = text ? text : "";
    return ExtentFor(current_.font, text);
}

void RecordingSurface::DrawText(int32_t x, int32_t y, const DeviceRect& clip, const char* text) {
    Op& op = Record(OpKind::DrawText);
    op.x = x;
    op.y = y;
    op.rect = clip;
    op.text = text ? text : "";
}

void RecordingSurface::SelectBlackPen() {
    current_.pen = Pen::BlackSolid;
    Record(OpKind::SelectBlackPen);
}

void RecordingSurface::SelectDottedPen() {
    current_.pen = Pen::BlackDotted;
    Record(OpKind::SelectDottedPen);
}

void RecordingSurface::SelectWhiteBrush() {
    current_.brush = Brush::White;
    Record(OpKind::SelectWhiteBrush);
}

void RecordingSurface::MoveTo(int32_t x, int32_t y) {
    posX_ = x;
    posY_ = y;
    Op& op = Record(OpKind::MoveTo);
    op.x = x;
    op.y = y;
}

void RecordingSurface::LineTo(int32_t x, int32_t y) {
    Op& op = Record(OpKind::LineTo);
    op.fromX = posX_;
    op.fromY = posY_;
    op.x = x;
    op.y = y;
    posX_ = x;
    posY_ = y;
}

void RecordingSurface::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Record(OpKind::Rectangle).rect = DeviceRect{left, top, right, bottom};
}

void RecordingSurface::StretchBitmap(BitmapId /*bitmap*/, const DeviceRect& dest) {
    Record(OpKind::StretchBitmap).rect = dest;
}

void RecordingSurface::FillWhite() {
    Record(OpKind::FillWhite);
}

void RecordingSurface::SaveSelections() {
    Record(OpKind::SaveSelections);
    saved_.push_back(current_);
}

void RecordingSurface::RestoreSelections() {
    if (saved_.empty()) {
        ++unmatchedRestores_;
    } else {
        current_ = saved_.back();
        saved_.pop_back();
    }
    Record(OpKind::RestoreSelections);
}

std::vector<RecordingSurface::Op> RecordingSurface::OpsOfKind(OpKind kind) const {
    std::vector<Op> out;
    for (const Op& op : ops_)
        if (op.kind == kind) out.push_back(op);
    return out;
}
