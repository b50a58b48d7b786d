#include "render/qt/qpainter_surface.h"

#include <cstring>
#include <string>
#include <vector>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "label/label_job_builder.h"
#include "label/label_print_job.h"
#include "label/st_fonts.h"
#include "label/st_print_default.h"
#include "platform/system_colors.h"
#include "render/device_scale.h"
#include "render/printout.h"
#include "render/printout_zindo.h"
#include "render/qt/printout_page_loop.h"
#include "resources/qt/resource_icons.h"
#include "tests/gui/gui_test_main.h"

namespace {

LogFont Font(int32_t height, int32_t escapement = 0, const char* face = "Arial") {
    LogFont font;
    font.lfHeight = height;
    font.lfEscapement = escapement;
    font.lfWeight = 400;
    std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
    return font;
}

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Bounding box of every pixel that is not white; null when there is none.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
}

bool IsBlack(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

// Sheets of one large letter each; records the calls of the page loop.
class LetterPrintout : public Printout {
public:
    LetterPrintout(int pages) : Printout("Tembroline"), pages_(pages) {}
    bool PageExists(DrawSurface&, int page) override { return page >= 1 && page <= pages_; }
    void StartJob() override { calls.push_back("StartJob"); }
    void StartDocument(int first, int last, int flags) override {
        calls.push_back("StartDocument " + std::to_string(first) + " " + std::to_string(last) + " " +
                        std::to_string(flags));
    }
    void DrawPage(DrawSurface& surface, int page, const DeviceRect& rect, int) override {
        calls.push_back("DrawPage " + std::to_string(page));
        pageRect = rect;
        surface.SelectFont(Font(-200));
        surface.DrawText(100, 100, rect, "Page");
    }
    void FinishDocument() override { calls.push_back("FinishDocument"); }
    void FinishJob() override { calls.push_back("FinishJob"); }

    std::vector<std::string> calls;
    DeviceRect pageRect;

private:
    int pages_;
};

void SetUpPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

}  // namespace

class QPainterSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void facesAndHeightsResolve();
    void measuredExtentGrowsWithSize();
    void textIsPlacedAlignedAndClipped();
    void rotatedTextStaysInItsStrip_data();
    void rotatedTextStaysInItsStrip();
    void linesLeaveOutTheEndPoint();
    void rectangleOutlineAndWhiteFill();
    void folderBitmapStretchesIntoItsRectangle();
    void restoreSelectionsBringsBackTheFont();
    void givenCapsAreAnsweredOnAScaledPainter();
    void pdfPrinterCaps();
    void inlaySpineTextsStayInTheirStrips();
    void pageLoopWritesEverySheet();
    void pageLoopFailures();
    void labelPrintoutLaysOutAgainAfterPrinting();
    void bitmapsGoIntoPdfLosslessly();
    void onlyTheVisiblePartIsDrawn();
    void hostileFontBlocksAreReadWithinRangeAndDrawn();
};

void QPainterSurfaceTest::facesAndHeightsResolve() {
    QImage image = WhiteImage(10, 10);
    const QFont arial = QPainterSurface::FontFor(Font(-40), &image, 96);
    QCOMPARE(QFontInfo(arial).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(arial.pixelSize(), 40);

    // A positive height is the whole cell: ascent + descent.
    for (int cell : {12, 37, 120}) {
        const QFont font = QPainterSurface::FontFor(Font(cell), &image, 96);
        const QFontMetrics metrics(font, &image);
        QVERIFY2(metrics.ascent() + metrics.descent() <= cell, qPrintable(QString::number(cell)));
        QVERIFY2(metrics.ascent() + metrics.descent() >= cell - 2, qPrintable(QString::number(cell)));
        QVERIFY(font.pixelSize() < cell);
    }

    LogFont styled = Font(-30);
    styled.lfWeight = 700;
    styled.lfItalic = 1;
    styled.lfUnderline = 1;
    const QFont bold = QPainterSurface::FontFor(styled, &image, 96);
    QCOMPARE(bold.weight(), QFont::Bold);
    QVERIFY(bold.italic() && bold.underline() && !bold.strikeOut());
    styled.lfWeight = 0;  // no weight given: normal
    QCOMPARE(QPainterSurface::FontFor(styled, &image, 96).weight(), QFont::Normal);
    // No height: a usable default, not a zero-sized font.
    QVERIFY(QPainterSurface::FontFor(Font(0), &image, 96).pixelSize() > 5);
}

void QPainterSurfaceTest::measuredExtentGrowsWithSize() {
    QImage image = WhiteImage(10, 10);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    int lastWidth = 0, lastHeight = 0;
    for (int pixels : {10, 20, 40, 80}) {
        surface.SelectFont(Font(-pixels));
        const TextExtent extent = surface.MeasureText("Tg");
        QVERIFY(extent.width > lastWidth);
        QVERIFY(extent.height > lastHeight);
        QVERIFY(extent.height >= pixels);
        lastWidth = extent.width;
        lastHeight = extent.height;
    }
    QVERIFY(surface.MeasureText("Tg Tg").width > surface.MeasureText("Tg").width);
    QCOMPARE(surface.MeasureText("").width, 0);
    // Texts are UTF-8: one letter of two bytes, and letters from fallback fonts.
    QVERIFY(surface.MeasureText("\xC3\xA4").width > 0);
    QVERIFY(surface.MeasureText("日本 Кино").width > surface.MeasureText("日本").width);
}

void QPainterSurfaceTest::textIsPlacedAlignedAndClipped() {
    const DeviceRect whole{0, 0, 400, 200};
    {
        QImage image = WhiteImage(400, 200);
        QPainter painter(&image);
        QPainterSurface surface(painter);
        surface.SelectFont(Font(-40));
        surface.SetTextColor(0x0000FF);  // red in the low byte
        surface.DrawText(50, 60, whole, "HHH");
        const TextExtent extent = surface.MeasureText("HHH");
        painter.end();
        const QRect ink = InkBox(image);
        QVERIFY(!ink.isNull());
        // The reference point is the box's top-left corner.
        QVERIFY(ink.left() >= 50 && ink.left() <= 50 + 6);
        QVERIFY(ink.top() >= 60 && ink.top() <= 60 + extent.height / 3);
        QVERIFY(ink.right() <= 50 + extent.width && ink.bottom() < 60 + extent.height);
        const QRgb centre = image.pixel(ink.center());
        QVERIFY(qRed(centre) > 200 && qBlue(centre) < 60);
    }
    {
        QImage image = WhiteImage(400, 200);
        QPainter painter(&image);
        QPainterSurface surface(painter);
        surface.SelectFont(Font(-40));
        surface.SetTextAlign(TextAlign::CenterTop);
        surface.DrawText(200, 60, whole, "HHHH");
        painter.end();
        const QRect ink = InkBox(image);
        QVERIFY(qAbs((ink.left() + ink.right()) / 2 - 200) <= 4);
    }
    {
        // A long name is cut at its cell; nothing lands outside.
        QImage image = WhiteImage(400, 200);
        QPainter painter(&image);
        QPainterSurface surface(painter);
        surface.SelectFont(Font(-40));
        const DeviceRect cell{40, 50, 140, 80};
        surface.DrawText(40, 50, cell, "A long directory name");
        painter.end();
        const QRect ink = InkBox(image);
        QVERIFY(!ink.isNull());
        QVERIFY(QRect(40, 50, 100, 30).contains(ink));
        QCOMPARE(ink.right(), 139);  // the text really reached the edge
    }
}

void QPainterSurfaceTest::rotatedTextStaysInItsStrip_data() {
    QTest::addColumn<int>("escapement");
    QTest::newRow("upward") << 900;
    QTest::newRow("downward") << -900;
}

void QPainterSurfaceTest::rotatedTextStaysInItsStrip() {
    QFETCH(int, escapement);
    QImage image = WhiteImage(300, 600);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    LogFont font = Font(-30, escapement);
    surface.SelectFont(font);
    const TextExtent extent = surface.MeasureText("SPINE TEXT");
    const int stripLeft = 100, stripRight = 150;
    const DeviceRect strip{stripLeft, 20, stripRight, 580};
    const int th = extent.height;
    const bool up = escapement > 0;
    // Centred across the strip the way the inlay does it.
    const int x = up ? stripLeft + (50 - th) / 2 : stripRight - (50 - th) / 2;
    const int y = up ? 560 : 40;
    surface.DrawText(x, y, strip, "SPINE TEXT");
    painter.end();

    const QRect ink = InkBox(image);
    QVERIFY(!ink.isNull());
    QVERIFY(QRect(stripLeft, 20, 50, 560).contains(ink));
    // Runs along the strip from the reference point, as long as the text is wide.
    QVERIFY(ink.height() > extent.width * 8 / 10 && ink.height() <= extent.width);
    QVERIFY(ink.width() < th);
    if (up) {
        QVERIFY(ink.bottom() <= y && ink.bottom() >= y - 6);
        QVERIFY(ink.left() >= x);
    } else {
        QVERIFY(ink.top() >= y && ink.top() <= y + 6);
        QVERIFY(ink.right() <= x);
    }

    // A strip narrower than the font clips it at the sides.
    QImage narrow = WhiteImage(300, 600);
    QPainter narrowPainter(&narrow);
    QPainterSurface narrowSurface(narrowPainter);
    narrowSurface.SelectFont(Font(-80, escapement));
    narrowSurface.DrawText(up ? 110 : 140, y, DeviceRect{110, 20, 140, 580}, "SPINE TEXT");
    narrowPainter.end();
    QVERIFY(QRect(110, 20, 30, 560).contains(InkBox(narrow)));
}

void QPainterSurfaceTest::linesLeaveOutTheEndPoint() {
    QImage image = WhiteImage(60, 60);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.SelectBlackPen();
    surface.MoveTo(10, 10);
    surface.LineTo(20, 10);  // rightward
    surface.LineTo(20, 30);  // downward from the excluded point
    surface.MoveTo(50, 40);
    surface.LineTo(40, 40);  // leftward
    surface.MoveTo(45, 30);
    surface.LineTo(45, 20);  // upward
    surface.MoveTo(5, 50);
    surface.LineTo(5, 50);  // nothing
    painter.end();
    for (int x = 10; x < 20; ++x) QVERIFY2(IsBlack(image, x, 10), qPrintable(QString::number(x)));
    QVERIFY(!IsBlack(image, 9, 10));
    for (int y = 10; y < 30; ++y) QVERIFY2(IsBlack(image, 20, y), qPrintable(QString::number(y)));
    QVERIFY(!IsBlack(image, 20, 30));
    for (int x = 41; x <= 50; ++x) QVERIFY(IsBlack(image, x, 40));
    QVERIFY(!IsBlack(image, 40, 40) && !IsBlack(image, 51, 40));
    for (int y = 21; y <= 30; ++y) QVERIFY(IsBlack(image, 45, y));
    QVERIFY(!IsBlack(image, 45, 20) && !IsBlack(image, 45, 31));
    QVERIFY(!IsBlack(image, 5, 50));

    // The dotted pen leaves gaps; selecting black again draws solid.
    QImage dotted = WhiteImage(60, 10);
    QPainter dottedPainter(&dotted);
    QPainterSurface dottedSurface(dottedPainter);
    dottedSurface.SelectDottedPen();
    dottedSurface.MoveTo(0, 5);
    dottedSurface.LineTo(40, 5);
    dottedSurface.SelectBlackPen();
    dottedSurface.MoveTo(0, 8);
    dottedSurface.LineTo(40, 8);
    dottedPainter.end();
    int inked = 0, solid = 0;
    for (int x = 0; x < 40; ++x) {
        inked += dotted.pixel(x, 5) != qRgb(255, 255, 255);
        solid += IsBlack(dotted, x, 8);
    }
    QVERIFY(inked >= 8 && inked <= 30);
    QCOMPARE(solid, 40);
}

void QPainterSurfaceTest::rectangleOutlineAndWhiteFill() {
    QImage image = WhiteImage(60, 60);
    image.fill(Qt::blue);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.SelectBlackPen();
    surface.SelectWhiteBrush();
    surface.Rectangle(10, 10, 30, 20);
    painter.end();
    for (int x = 10; x < 30; ++x) QVERIFY(IsBlack(image, x, 10) && IsBlack(image, x, 19));
    for (int y = 10; y < 20; ++y) QVERIFY(IsBlack(image, 10, y) && IsBlack(image, 29, y));
    QCOMPARE(image.pixel(20, 15), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(30, 15), qRgb(0, 0, 255));  // right and bottom lie outside
    QCOMPARE(image.pixel(20, 20), qRgb(0, 0, 255));
}

void QPainterSurfaceTest::folderBitmapStretchesIntoItsRectangle() {
    const QImage folder = BitmapResource(BitmapId::Folder).toImage();
    QCOMPARE(folder.size(), QSize(34, 32));
    QVERIFY(folder.colorCount() <= 16 || folder.format() != QImage::Format_Indexed8);

    QImage image = WhiteImage(200, 100);
    image.fill(Qt::blue);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.StretchBitmap(BitmapId::Folder, DeviceRect{20, 10, 88, 74});  // twice the size
    painter.end();
    int yellow = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool inside = x >= 20 && x < 88 && y >= 10 && y < 74;
            if (!inside) QCOMPARE(image.pixel(x, y), qRgb(0, 0, 255));
            if (inside) QVERIFY(image.pixel(x, y) != qRgb(0, 0, 255));
            yellow += image.pixel(x, y) == qRgb(255, 255, 0);
        }
    QVERIFY(yellow > 68 * 64 / 4);
    // The corners are the icon's white background, the middle its yellow body.
    QCOMPARE(image.pixel(20, 10), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(50, 50), qRgb(255, 255, 0));
}

void QPainterSurfaceTest::restoreSelectionsBringsBackTheFont() {
    QImage image = WhiteImage(10, 10);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.SelectFont(Font(-20));
    const TextExtent small = surface.MeasureText("Tg");
    surface.SaveSelections();
    surface.SelectFont(Font(-60));
    QVERIFY(surface.MeasureText("Tg").height > small.height);
    surface.RestoreSelections();
    QCOMPARE(surface.MeasureText("Tg").height, small.height);
    QCOMPARE(surface.MeasureText("Tg").width, small.width);
    surface.RestoreSelections();  // more restores than saves do no harm
}

void QPainterSurfaceTest::givenCapsAreAnsweredOnAScaledPainter() {
    // The preview's arrangement: a small window painted scaled, the printer's
    // caps and metrics answered.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, dir.filePath("unused.pdf"));
    const DeviceCaps printerCaps = QPainterSurface::CapsOf(&printer);
    QImage window = WhiteImage(printerCaps.horzRes / 20, printerCaps.vertRes / 20);
    QPainter painter(&window);
    painter.scale(1.0 / 20, 1.0 / 20);
    QPainterSurface surface(painter, printerCaps, &printer);
    QCOMPARE(surface.Caps().horzRes, printerCaps.horzRes);
    QCOMPARE(surface.Caps().logPixelsY, printerCaps.logPixelsY);
    surface.SelectFont(Font(-200));
    const TextExtent extent = surface.MeasureText("Tg");
    QVERIFY(extent.height >= 200);  // printer pixels, not window pixels
    surface.DrawText(1000, 1000, DeviceRect{0, 0, printerCaps.horzRes, printerCaps.vertRes}, "Tg");
    painter.end();
    const QRect ink = InkBox(window);
    QVERIFY(!ink.isNull());
    QVERIFY(ink.left() >= 49 && ink.top() >= 49);
    QVERIFY(ink.bottom() <= 50 + extent.height / 20 + 1);
}

void QPainterSurfaceTest::pdfPrinterCaps() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, dir.filePath("caps.pdf"));
    DeviceCaps caps = QPainterSurface::CapsOf(&printer);
    QCOMPARE(caps.physOffsetX, 0);
    QCOMPARE(caps.physOffsetY, 0);
    QCOMPARE(caps.horzSizeMm, 210);
    QCOMPARE(caps.vertSizeMm, 297);
    QCOMPARE(caps.logPixelsY, printer.resolution());
    QCOMPARE(caps.horzRes, printer.width());
    QCOMPARE(caps.vertRes, printer.height());
    QVERIFY(qAbs(caps.horzRes - 210 / 25.4 * printer.resolution()) < 10);

    printer.setPageOrientation(QPageLayout::Landscape);
    const DeviceCaps landscape = QPainterSurface::CapsOf(&printer);
    QCOMPARE(landscape.horzRes, caps.vertRes);
    QCOMPARE(landscape.horzSizeMm, 297);

    // With margins the printable area shrinks and its offset is reported.
    QPrinter margined(QPrinter::HighResolution);
    margined.setOutputFormat(QPrinter::PdfFormat);
    margined.setOutputFileName(dir.filePath("margins.pdf"));
    margined.setPageSize(QPageSize(QPageSize::A4));
    margined.setPageMargins(QMarginsF(10, 20, 10, 20), QPageLayout::Millimeter);
    caps = QPainterSurface::CapsOf(&margined);
    QCOMPARE(caps.horzSizeMm, 190);
    // Qt keeps page geometry in whole points.
    const double point = margined.resolution() / 72.0;
    QVERIFY(qAbs(caps.physOffsetX - 10 / 25.4 * margined.resolution()) <= point);
    QVERIFY(qAbs(caps.physOffsetY - 20 / 25.4 * margined.resolution()) <= point);
    QCOMPARE(caps.horzRes, margined.width());
}

void QPainterSurfaceTest::inlaySpineTextsStayInTheirStrips() {
    // An A4 page at 150 dpi, so millimetres convert as on a printer.
    QImage page = WhiteImage(1240, 1754);
    page.setDotsPerMeterX(5906);
    page.setDotsPerMeterY(5906);
    LabelPrintJob job;
    std::strcpy(job.Titel2, "BACKUP 2026 SPINE");
    for (LogFont& font : job.Fonts) font = Font(-24);
    job.Geometry.Kind = LabelKind::Inlay;
    job.Geometry.OffsetX = 24.0;
    job.Geometry.OffsetY = 9.0;
    job.Geometry.InlayW = 151.0;
    job.Geometry.InlayH = 117.5;
    job.Geometry.EdgeW = 7.0;
    TPrintoutZindo printout("Tembroline", job);
    QPainter painter(&page);
    QPainterSurface surface(painter);
    QVERIFY(printout.PageExists(surface, 1));
    printout.DrawPage(surface, 1, DeviceRect{0, 0, page.width(), page.height()}, Printout::kFlags);
    painter.end();

    const DeviceScale scale = DeviceScale::FromCaps(QPainterSurface::CapsOf(&page));
    const int spine = scale.MmToDeviceX(7.0);
    const int left = scale.MmToDeviceX(24.0) + spine;
    const int right = left + scale.MmToDeviceX(151.0 - 14.0);
    const int top = scale.MmToDeviceY(9.0);
    const int bottom = top + scale.MmToDeviceY(117.5);
    const QRect leftStrip(left - spine, top, spine, bottom - top);
    const QRect rightStrip(right, top, spine, bottom - top);
    const QRect ink = InkBox(page);
    QVERIFY(!ink.isNull());
    QRect leftInk, rightInk;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) == qRgb(255, 255, 255)) continue;
            const QPoint p(x, y);
            QVERIFY2(leftStrip.contains(p) || rightStrip.contains(p),
                     qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
            (leftStrip.contains(p) ? leftInk : rightInk) |= QRect(p, p);
        }
    // Upward from 1 mm above the bottom on the left, downward from 1 mm below
    // the top on the right, each along most of its text's width.
    const int mm = scale.MmToDeviceY(1.0);
    QVERIFY(!leftInk.isNull() && !rightInk.isNull());
    QVERIFY(qAbs(leftInk.bottom() - (bottom - mm)) <= 4);
    QVERIFY(qAbs(rightInk.top() - (top + mm)) <= 4);
    QVERIFY(leftInk.height() > 200 && rightInk.height() > 200);
    QVERIFY(leftInk.top() > top + (bottom - top) / 2);  // a short text leaves the far end empty
    // Centred across the strip.
    QVERIFY(qAbs(leftInk.center().x() - leftStrip.center().x()) <= 3);
    QVERIFY(qAbs(rightInk.center().x() - rightStrip.center().x()) <= 3);
}

void QPainterSurfaceTest::pageLoopWritesEverySheet() {
    QTemporaryDir dir;
    const QString path = dir.filePath("three.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path);
    LetterPrintout printout(3);
    std::vector<int> announced;
    QVERIFY(RunPrintoutPages(printer, printout, [&](int page) {
        announced.push_back(page);
        return true;
    }));
    QCOMPARE(PdfPageCount(path), 3);
    QCOMPARE(announced, (std::vector<int>{1, 2, 3}));
    const std::vector<std::string> expected{"StartJob",   "StartDocument 1 3 3", "DrawPage 1", "DrawPage 2",
                                            "DrawPage 3", "FinishDocument",      "FinishJob"};
    QCOMPARE(printout.calls, expected);
    const DeviceCaps caps = QPainterSurface::CapsOf(&printer);
    QCOMPARE(printout.pageRect.right, caps.horzRes);
    QCOMPARE(printout.pageRect.bottom, caps.vertRes);
    QCOMPARE(printer.docName(), QStringLiteral("Tembroline"));
}

void QPainterSurfaceTest::pageLoopFailures() {
    QTemporaryDir dir;
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, dir.filePath("no/such/folder/out.pdf"));
        LetterPrintout printout(1);
        QVERIFY(!RunPrintoutPages(printer, printout));
        QVERIFY(printout.calls.empty());
    }
    {
        // Abandoned on the second sheet: the job still finishes its calls but fails.
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, dir.filePath("abandoned.pdf"));
        LetterPrintout printout(3);
        QVERIFY(!RunPrintoutPages(printer, printout, [](int page) { return page < 2; }));
        QCOMPARE(printout.calls.back(), std::string("FinishJob"));
        QCOMPARE(std::count(printout.calls.begin(), printout.calls.end(), std::string("DrawPage 1")), 1);
        QCOMPARE(std::count(printout.calls.begin(), printout.calls.end(), std::string("DrawPage 2")), 0);
    }
}

namespace {

LabelPrintJob ListingJob(int lines, uint8_t treeLines = 0) {
    LabelPrintJob job;
    for (LogFont& font : job.Fonts) font = Font(-60);
    job.Lines = treeLines;
    job.Geometry.BookletW = 118.5;
    job.Geometry.BookletH = 120.0;
    job.Geometry.OffsetX = 17.0;
    job.Geometry.OffsetY = 37.0;
    job.Listing.push_back({0, ListingLineKind::Disc, "DISC", ListingMarker::Expanded});
    for (int i = 1; i < lines; ++i)
        job.Listing.push_back(
            {1, ListingLineKind::Directory, "Folder " + std::to_string(i), ListingMarker::NoChildren});
    return job;
}

}  // namespace

void QPainterSurfaceTest::labelPrintoutLaysOutAgainAfterPrinting() {
    // The preview prints and repaints one printout: after the print engine's
    // surface is gone, the next layout must come from the surface it is given.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, dir.filePath("listing.pdf"));
    TPrintoutZindo printout("Tembroline", ListingJob(400));
    QVERIFY(RunPrintoutPages(printer, printout));
    const int printed = PdfPageCount(dir.filePath("listing.pdf"));
    QVERIFY(printed > 1);

    // Twice the resolution of the same page: the same pages, measured anew.
    QImage page = WhiteImage(1240, 1754);  // A4 at 150 dpi
    page.setDotsPerMeterX(5906);
    page.setDotsPerMeterY(5906);
    QPainter painter(&page);
    QPainterSurface surface(painter);
    const int onImage = printout.PageCount(surface);
    QVERIFY(printout.PageExists(surface, onImage));
    QVERIFY(!printout.PageExists(surface, onImage + 1));
    printout.DrawPage(surface, 1, DeviceRect{0, 0, page.width(), page.height()}, Printout::kFlags);
    painter.end();
    QVERIFY(!InkBox(page).isNull());
    // 60 px lines are ten times taller on paper at 150 dpi than at 1200: more sheets.
    QVERIFY(onImage > printed);

    // And printing again gives the first count again.
    QVERIFY(RunPrintoutPages(printer, printout));
    QCOMPARE(PdfPageCount(dir.filePath("listing.pdf")), printed);
}

void QPainterSurfaceTest::bitmapsGoIntoPdfLosslessly() {
    QTemporaryDir dir;
    const QString path = dir.filePath("icons.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path);
    TPrintoutZindo printout("Tembroline", ListingJob(20, 1));
    QVERIFY(RunPrintoutPages(printer, printout));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.contains("/Subtype /Image"));
    QVERIFY(!pdf.contains("/DCTDecode"));
}

void QPainterSurfaceTest::onlyTheVisiblePartIsDrawn() {
    QImage image = WhiteImage(400, 200);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.SetVisiblePart(DeviceRect{0, 0, 200, 200});
    surface.SelectFont(Font(-40));
    surface.DrawText(20, 20, DeviceRect{0, 0, 190, 100}, "Seen");
    surface.DrawText(250, 20, DeviceRect{210, 0, 400, 100}, "Hidden");
    surface.MoveTo(210, 150);
    surface.LineTo(390, 150);
    surface.MoveTo(100, 150);
    surface.LineTo(300, 150);  // crosses into the visible part: drawn whole
    surface.StretchBitmap(BitmapId::Folder, DeviceRect{300, 160, 340, 200});
    painter.end();
    QVERIFY(!InkBox(image.copy(0, 0, 200, 140)).isNull());
    QVERIFY(InkBox(image.copy(200, 0, 200, 140)).isNull());
    QVERIFY(IsBlack(image, 250, 150));
    QVERIFY(!IsBlack(image, 350, 150));
    QVERIFY(InkBox(image.copy(300, 160, 40, 40)).isNull());
}

TEMBROLINE_GUI_TEST_MAIN(QPainterSurfaceTest)
#include "qpainter_surface_test.moc"

// Font values as a settings file or a catalogue holds them, at the ends of
// what the text can say: read, each lands within its range, and a label
// printed with them is drawn (the sanitizer build checks the arithmetic).
void QPainterSurfaceTest::hostileFontBlocksAreReadWithinRangeAndDrawn() {
    const char* const extremes[] = {"-2147483648", "2147483647", "-99999999999999999999", "99999999999"};
    STFonts fonts;
    for (int e = 0; e < FontElementCount; ++e) {
        FontSpec& font = fonts.Fonts[e];
        for (const char* key :
             {"lfHeight", "lfWidth", "lfEscapement", "lfOrientation", "lfWeight", "PointSize"})
            for (int k = 0; k < FontKeys::kCount; ++k)
                if (std::strcmp(FontKeys::Name(k), key) == 0) FontKeys::SetValue(font, k, extremes[e]);
        const LogFont& lf = font.LogFont;
        QVERIFY(std::abs(lf.lfHeight) <= 16384 && std::abs(lf.lfWidth) <= 16384);
        QVERIFY(std::abs(lf.lfEscapement) < 3600 && std::abs(lf.lfOrientation) < 3600);
        QVERIFY(lf.lfWeight >= 0 && lf.lfWeight <= 1000);
        QVERIFY(font.PointSize >= 0 && font.PointSize <= 40960);
    }
    STPrintDefault format;
    std::strcpy(format.Titel, "Title");
    std::strcpy(format.Titel2, "Spine");
    std::strcpy(format.Fusszeile, "Footer");
    std::vector<ListingLine> listing = {{0, ListingLineKind::Disc, "DISC", ListingMarker::Expanded},
                                        {1, ListingLineKind::File, "file.txt", ListingMarker::NoChildren}};
    for (LabelKind kind : {LabelKind::Booklet, LabelKind::Inlay}) {
        LabelPrintJob job = BuildLabelPrintJob(format, fonts, kind, SheetSettings(), SystemColors::Classic(),
                                               listing, 96, 96, false);
        TPrintoutZindo printout("Tembroline", job);
        QImage image = WhiteImage(400, 600);
        QPainter painter(&image);
        DeviceCaps caps;
        caps.horzRes = 400;
        caps.horzSizeMm = 200;
        caps.vertRes = 600;
        caps.vertSizeMm = 300;
        QPainterSurface surface(painter, caps, &image);
        QVERIFY(printout.PageExists(surface, 1));
        printout.DrawPage(surface, 1, DeviceRect{0, 0, 400, 600}, Printout::kFlags);
    }
}
