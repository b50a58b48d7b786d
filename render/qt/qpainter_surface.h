#pragma once

#include <vector>

#include <QColor>
#include <QFont>
#include <QPoint>

#include "render/draw_surface.h"

class QPaintDevice;
class QPainter;

// A DrawSurface on a QPainter. Coordinates are the device pixels of the target
// device: a printer (paper or PDF) or any other paint device. The preview paints
// on a scaled screen painter but answers every query with the printer's caps and
// measures text on the printer, so both lay out alike.
class QPainterSurface : public DrawSurface {
public:
    // Caps and text metrics from the painter's own device.
    explicit QPainterSurface(QPainter& painter);
    // Caps answered as given; text measured on metricsDevice (e.g. the printer
    // while the painter draws scaled on a window).
    QPainterSurface(QPainter& painter, const DeviceCaps& caps, QPaintDevice* metricsDevice);

    // A QPrinter reports its printable area and its offset on the paper; any
    // other device its own size with no offset.
    static DeviceCaps CapsOf(QPaintDevice* device);
    // The QFont for a stored font on a device: |lfHeight| device pixels.
    static QFont FontFor(const LogFont& font, QPaintDevice* metricsDevice, int32_t logPixelsY);

    DeviceCaps Caps() const override { return caps_; }

    // Only what touches this part of the page (device pixels) is drawn; the
    // rest is skipped without being measured or rasterised. None: everything.
    void SetVisiblePart(const DeviceRect& part);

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

private:
    enum class PenKind { Black, Dotted };
    struct Selections {
        QFont font;
        int32_t escapement = 0;
        PenKind pen = PenKind::Black;
        QColor textColor = Qt::black;
        TextAlign align = TextAlign::LeftTop;
    };

    void ApplyPen();
    bool Hidden(int64_t left, int64_t top, int64_t right, int64_t bottom) const;

    QPainter& painter_;
    DeviceCaps caps_;
    QPaintDevice* metricsDevice_;
    Selections current_;
    std::vector<Selections> saved_;
    QPoint position_;
    bool culling_ = false;
    DeviceRect visible_;
};
