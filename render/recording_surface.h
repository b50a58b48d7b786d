#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/draw_surface.h"

// A DrawSurface that draws nothing and records every call, for tests.
//
// Font metrics are deterministic: with h = |lfHeight| (12 when lfHeight is 0,
// the default character height), a text measures width = characters * h / 2
// and height = h, whatever the escapement.
class RecordingSurface : public DrawSurface {
public:
    enum class OpKind {
        SelectFont,
        SetTextColor,
        SetTextAlign,
        SetTransparentBackground,
        MeasureText,
        DrawText,
        SelectBlackPen,
        SelectDottedPen,
        SelectWhiteBrush,
        MoveTo,
        LineTo,
        Rectangle,
        StretchBitmap,
        FillWhite,
        SaveSelections,
        RestoreSelections,
    };
    enum class Pen { Default, BlackSolid, BlackDotted };
    enum class Brush { Default, White };

    static constexpr int32_t kDefaultFontHeight = 12;

    // One call with the state in force when it was made.
    struct Op {
        OpKind kind = OpKind::FillWhite;
        int32_t x = 0;  // DrawText reference point, MoveTo/LineTo target
        int32_t y = 0;
        int32_t fromX = 0;  // LineTo: the current position before the call
        int32_t fromY = 0;
        DeviceRect rect;  // DrawText clip, Rectangle, StretchBitmap destination
        std::string text;
        LogFont font;
        uint32_t color = 0;
        TextAlign align = TextAlign::LeftTop;
        Pen pen = Pen::Default;
        Brush brush = Brush::Default;
        int saveDepth = 0;  // number of open SaveSelections
    };

    explicit RecordingSurface(const DeviceCaps& caps) : caps_(caps) {}

    DeviceCaps Caps() const override { return caps_; }

    void SelectFont(const LogFont& font) override;
    void SetTextColor(uint32_t rgb) override;
    void SetTextAlign(TextAlign align) override;
    void SetTransparentBackground() override;
    TextExtent MeasureText(const char* text) override;
    void DrawText(int32_t x, int32_t y, const DeviceRect& clip, const char* text) override;
    void SelectBlackPen() override;
    void SelectDottedPen() override;
    void SelectWhiteBrush() override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void StretchBitmap(BitmapId bitmap, const DeviceRect& dest) override;
    void FillWhite() override;
    void SaveSelections() override;
    void RestoreSelections() override;

    // The metric rule above, usable without a surface.
    static TextExtent ExtentFor(const LogFont& font, const char* text);

    const std::vector<Op>& Ops() const { return ops_; }
    std::vector<Op> OpsOfKind(OpKind kind) const;
    void ClearOps() { ops_.clear(); }

    int SaveDepth() const { return static_cast<int>(saved_.size()); }
    // RestoreSelections calls made without a matching SaveSelections.
    int UnmatchedRestores() const { return unmatchedRestores_; }

private:
    struct Selection {
        LogFont font;
        uint32_t color = 0;
        TextAlign align = TextAlign::LeftTop;
        Pen pen = Pen::Default;
        Brush brush = Brush::Default;
    };
    Op& Record(OpKind kind);

    DeviceCaps caps_;
    Selection current_;
    int32_t posX_ = 0;
    int32_t posY_ = 0;
    std::vector<Selection> saved_;
    int unmatchedRestores_ = 0;
    std::vector<Op> ops_;
};
