#include "render/qt/preview_window.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

#include "label/label_print_job.h"
#include "render/printout_zindo.h"
#include "render/qt/preview_owner.h"
#include "render/qt/preview_view.h"
#include "render/qt/qpainter_surface.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/frame_services.h"

namespace {

// Records what the preview asks of the frame.
class RecordingFrame : public FrameServices {
public:
    QStatusBar* StatusBar() override { return &statusBar; }
    void SetToolBarLayout(const std::vector<int>& layout) override { calls.push_back(layout.size()); }
    void RestoreStandardToolBar() override { calls.push_back(0); }
    void UpdateCommandStates() override {}

    QStatusBar statusBar;
    std::vector<size_t> calls;  // buttons of each layout set, 0 for the standard one
};

class RecordingOwner : public PreviewOwner {
public:
    void PrintCurrent() override { ++printed; }
    void PreviewClosed() override { ++closed; }
    int printed = 0;
    int closed = 0;
};

LogFont Font(int32_t height) {
    LogFont font;
    font.lfHeight = height;
    font.lfWeight = 400;
    std::strncpy(font.lfFaceName, "Arial", sizeof font.lfFaceName - 1);
    return font;
}

// A single-panel booklet whose listing needs `sheets` sheets at 1200 dpi.
LabelPrintJob Booklet(int lines) {
    LabelPrintJob job;
    for (LogFont& font : job.Fonts) font = Font(-100);
    job.Fonts[Title] = Font(-300);
    std::strcpy(job.Titel, "WIDE TITLE");
    job.Frame = 1;
    job.Geometry.BookletW = 118.5;
    job.Geometry.BookletH = 120.0;
    job.Geometry.OffsetX = 17.0;
    job.Geometry.OffsetY = 37.0;
    job.Listing.push_back({0, ListingLineKind::Disc, "DISC", ListingMarker::Expanded});
    for (int i = 1; i < lines; ++i)
        job.Listing.push_back(
            {1, ListingLineKind::File, "file" + std::to_string(i) + ".txt", ListingMarker::NoChildren});
    return job;
}

// Pixels of the grey around the page in an image of the view.
int GreyPixels(const QImage& image) {
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) grey += image.pixel(x, y) == qRgb(192, 192, 192);
    return grey;
}

QImage Shot(TPreviewView* view) {
    QImage image(view->viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    view->Paint(painter, image.rect());
    return image;
}

// Ink (neither white nor grey) inside rect.
QRect InkIn(const QImage& image, const QRect& rect) {
    QRect box;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != qRgb(255, 255, 255) && p != qRgb(192, 192, 192)) box |= QRect(x, y, 1, 1);
        }
    return box;
}

}  // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionAndPaging();
    void zoomLimitsAndTheMouse();
    void largerWindowOnlyAddsGrey();
    void textStaysProportional();
    void wheelAndKeys();
    void secondRequestShowsPageOne();
    void toolBarOwnerAndClosing();

private:
    TPreviewWindow* Open(Printout* printout);

    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<QMdiArea> area_;
    RecordingFrame frame_;
    RecordingOwner owner_;
};

void PreviewWindowTest::init() {
    prompter_ = std::make_unique<ScriptedPrompter>();
    context_ = std::make_unique<AppContext>(*prompter_);
    QPrinter& printer = context_->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    area_ = std::make_unique<QMdiArea>();
    area_->resize(900, 800);
    area_->show();
    QVERIFY(QTest::qWaitForWindowExposed(area_.get()));
    context_->SetChildArea(area_.get());
    context_->SetFrame(&frame_);
    frame_.calls.clear();
    owner_ = RecordingOwner();
}

void PreviewWindowTest::cleanup() {
    area_->closeAllSubWindows();
    area_.reset();
    context_.reset();
}

TPreviewWindow* PreviewWindowTest::Open(Printout* printout) {
    auto* preview = new TPreviewWindow(*context_, printout);
    preview->AttachOwner(&owner_, false);
    preview->resize(500, 600);
    preview->show();
    preview->View()->viewport()->repaint();
    return preview;
}

void PreviewWindowTest::captionAndPaging() {
    TPrintoutZindo printout("Tembroline", Booklet(200));
    auto* preview = new TPreviewWindow(*context_, &printout);
    // Not counted before the first paint: next and last do nothing.
    QCOMPARE(preview->PageCount(), -1);
    QVERIFY(!preview->ExecuteCommand(CommandId::NextPage));
    QVERIFY(!preview->ExecuteCommand(CommandId::LastPage));
    QCOMPARE(preview->windowTitle(), QString());
    preview->show();
    preview->View()->viewport()->repaint();
    const int pages = preview->PageCount();
    QVERIFY(pages >= 3);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Page view: Page 1 of %1").arg(pages));
    QCOMPARE(preview->View()->accessibleName(), preview->windowTitle());

    QVERIFY(preview->ExecuteCommand(CommandId::NextPage));
    QCOMPARE(preview->windowTitle(), QStringLiteral("Page view: Page 2 of %1").arg(pages));
    QVERIFY(preview->ExecuteCommand(CommandId::LastPage));
    QCOMPARE(preview->Page(), pages);
    QCOMPARE(preview->QueryCommand(CommandId::NextPage), CommandState::Disabled);
    QVERIFY(preview->ExecuteCommand(CommandId::PreviousPage));
    QCOMPARE(preview->Page(), pages - 1);
    QVERIFY(preview->ExecuteCommand(CommandId::FirstPage));
    QCOMPARE(preview->windowTitle(), QStringLiteral("Page view: Page 1 of %1").arg(pages));
    QCOMPARE(preview->QueryCommand(CommandId::PreviousPage), CommandState::Disabled);

    // One sheet: page 1 of 1, and next and last stay off.
    TPrintoutZindo one("Tembroline", Booklet(2));
    auto* single = Open(&one);
    QCOMPARE(single->windowTitle(), QStringLiteral("Page view: Page 1 of 1"));
    QVERIFY(!single->ExecuteCommand(CommandId::NextPage));
    QCOMPARE(single->Page(), 1);
}

void PreviewWindowTest::zoomLimitsAndTheMouse() {
    TPrintoutZindo printout("Tembroline", Booklet(10));
    TPreviewWindow* preview = Open(&printout);
    TPreviewView* view = preview->View();
    QCOMPARE(preview->Zoom(), 3);
    // At the fit nothing scrolls, and no scroll bar shows.
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());
    for (int i = 0; i < 17; ++i) QVERIFY(preview->ExecuteCommand(CommandId::ZoomIn));
    QCOMPARE(preview->Zoom(), 20);
    QVERIFY(!preview->ExecuteCommand(CommandId::ZoomIn));
    QCOMPARE(preview->Zoom(), 20);
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    QTRY_VERIFY(view->horizontalScrollBar()->isVisible() && view->verticalScrollBar()->isVisible());

    // The mouse: right clicks out to zoom 1, where a right click does nothing.
    const QPoint middle = view->viewport()->rect().center();
    for (int i = 0; i < 19; ++i) QTest::mouseClick(view->viewport(), Qt::RightButton, {}, middle);
    QCOMPARE(preview->Zoom(), 1);
    const QImage before = Shot(view);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, middle);
    QCOMPARE(preview->Zoom(), 1);
    QCOMPARE(Shot(view), before);
    QCOMPARE(preview->QueryCommand(CommandId::ZoomOut), CommandState::Disabled);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, middle);
    QCOMPARE(preview->Zoom(), 2);
}

void PreviewWindowTest::largerWindowOnlyAddsGrey() {
    TPrintoutZindo printout("Tembroline", Booklet(10));
    TPreviewWindow* preview = Open(&printout);
    TPreviewView* view = preview->View();
    const QImage small = Shot(view);
    const DeviceRect page = view->Geometry().PageInClient();
    const int pageW = page.right - page.left, pageH = page.bottom - page.top;
    // The black page edge; at the fit the page fills the height, grey on both sides.
    QCOMPARE(small.pixel(page.left, pageH / 2), qRgb(0, 0, 0));
    QCOMPARE(small.pixel(page.right, pageH / 2), qRgb(0, 0, 0));
    QCOMPARE(small.pixel(page.left - 2, pageH / 2), qRgb(192, 192, 192));
    QCOMPARE(small.pixel(page.right + 2, pageH / 2), qRgb(192, 192, 192));

    preview->resize(800, 780);
    QTRY_VERIFY(view->viewport()->width() > small.width());
    const QImage large = Shot(view);
    const DeviceRect after = view->Geometry().PageInClient();
    QCOMPARE(after.right - after.left, pageW);
    QCOMPARE(after.bottom - after.top, pageH);
    QCOMPARE(preview->Zoom(), 3);
    QVERIFY(GreyPixels(large) > GreyPixels(small));
    // The same page, moved into the middle (inside its edge, which now has four sides).
    QCOMPARE(large.copy(after.left + 1, after.top + 1, pageW - 2, pageH - 2),
             small.copy(page.left + 1, page.top + 1, pageW - 2, pageH - 2));
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
}

void PreviewWindowTest::textStaysProportional() {
    TPrintoutZindo printout("Tembroline", Booklet(2));
    TPreviewWindow* preview = Open(&printout);
    TPreviewView* view = preview->View();
    QPrinter& printer = context_->Printer();
    const double perMm = printer.resolution() / 25.4;
    // The title band: across the panel, 37 mm from the top, some 7 mm high.
    auto titleInk = [&] {
        const PreviewGeometry& g = view->Geometry();
        const DeviceRect page = g.PageInClient();
        const double scale = static_cast<double>(g.DisplayW()) / g.PrinterW();
        const QRect band(page.left + int(17 * perMm * scale), page.top + int(37 * perMm * scale),
                         int(118.5 * perMm * scale), int(8 * perMm * scale));
        return InkIn(Shot(view), band.adjusted(2, 2, -2, -2));
    };
    const QRect atThree = titleInk();
    QVERIFY(atThree.width() > 20);
    // Zoom to 6 around the title's middle, which stays in view.
    for (int i = 0; i < 3; ++i) {
        const PreviewGeometry& g = view->Geometry();
        const DeviceRect page = g.PageInClient();
        const double scale = static_cast<double>(g.DisplayW()) / g.PrinterW();
        view->ZoomIn(QPoint(page.left + int((17 + 59) * perMm * scale), page.top + int(40 * perMm * scale)));
    }
    QCOMPARE(preview->Zoom(), 6);
    const QRect atSix = titleInk();
    QVERIFY2(qAbs(atSix.width() - 2 * atThree.width()) <= 4,
             qPrintable(QStringLiteral("%1 against %2").arg(atSix.width()).arg(atThree.width())));
    QVERIFY(qAbs(atSix.height() - 2 * atThree.height()) <= 3);
}

void PreviewWindowTest::wheelAndKeys() {
    TPrintoutZindo printout("Tembroline", Booklet(200));
    TPreviewWindow* preview = Open(&printout);
    TPreviewView* view = preview->View();
    view->setFocus();
    const QPoint middle = view->viewport()->rect().center();
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(middle, view->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    wheel(120, Qt::ControlModifier);
    wheel(120, Qt::ControlModifier);
    QCOMPARE(preview->Zoom(), 5);
    const int y = view->verticalScrollBar()->value();
    wheel(-120, Qt::NoModifier);
    QVERIFY(view->verticalScrollBar()->value() > y);
    QCOMPARE(view->Geometry().ScrollY(), view->verticalScrollBar()->value());
    wheel(-120, Qt::ControlModifier);
    QCOMPARE(preview->Zoom(), 4);

    QVERIFY(preview->PageCount() >= 2);
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(preview->Page(), 2);
    QTest::keyClick(view, Qt::Key_PageDown);
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(preview->Page(), 2);
    QTest::keyClick(view, Qt::Key_PageUp);
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(preview->Page(), 1);
    // End and Home: the last and the first page.
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(preview->Page(), preview->PageCount());
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(preview->Page(), 1);
}

void PreviewWindowTest::secondRequestShowsPageOne() {
    TPrintoutZindo first("Tembroline", Booklet(200));
    TPrintoutZindo second("Tembroline", Booklet(2));
    TPreviewWindow* preview = Open(&first);
    QVERIFY(preview->ExecuteCommand(CommandId::LastPage));
    QVERIFY(preview->Page() > 1);
    preview->ReplacePrintout(&second);
    QCOMPARE(preview->CurrentPrintout(), &second);
    QCOMPARE(preview->Page(), 1);
    QCOMPARE(preview->PageCount(), -1);
    preview->View()->viewport()->repaint();
    QCOMPARE(preview->windowTitle(), QStringLiteral("Page view: Page 1 of 1"));
    QCOMPARE(area_->activeSubWindow(), preview);

    // The printer turned to landscape for the next request: the page is
    // shown in its new shape, fitted again.
    const PreviewGeometry& g = preview->View()->Geometry();
    QVERIFY(g.DisplayH() > g.DisplayW());
    context_->Printer().setPageOrientation(QPageLayout::Landscape);
    preview->ReplacePrintout(&first);
    preview->View()->viewport()->repaint();
    QVERIFY(g.DisplayW() > g.DisplayH());
    QCOMPARE(preview->Zoom(), 3);
    QCOMPARE(g.PrinterW(), QPainterSurface::CapsOf(&context_->Printer()).horzRes);
}

void PreviewWindowTest::toolBarOwnerAndClosing() {
    TPrintoutZindo printout("Tembroline", Booklet(10));
    // The owner's window, not maximised.
    auto* ownerWindow = new TBaseMDIChild(*context_, QStringLiteral("Booklet"), new QWidget);
    ownerWindow->show();
    TPreviewWindow* preview = Open(&printout);
    area_->setActiveSubWindow(preview);
    QTRY_VERIFY(!frame_.calls.empty());
    QCOMPARE(frame_.calls.back(), TPreviewWindow::ToolBarLayout().size());
    area_->setActiveSubWindow(ownerWindow);
    QTRY_COMPARE(frame_.calls.back(), size_t{0});
    area_->setActiveSubWindow(preview);
    QTRY_COMPARE(frame_.calls.back(), TPreviewWindow::ToolBarLayout().size());

    // Print goes to the owner; without one it is off.
    QVERIFY(preview->ExecuteCommand(CommandId::Print));
    QCOMPARE(owner_.printed, 1);
    TPreviewWindow orphan(*context_, &printout);
    QCOMPARE(orphan.QueryCommand(CommandId::Print), CommandState::Disabled);
    QCOMPARE(preview->QueryCommand(CommandId::Help), CommandState::Enabled);
    QVERIFY(preview->ExecuteCommand(CommandId::Help));
    QCOMPARE(prompter_->helpContexts, std::vector<int>{105});

    // Closed while maximised: the owner does not come back maximised.
    preview->showMaximized();
    QVERIFY(preview->isMaximized());
    QPointer<TPreviewWindow> alive(preview);
    frame_.calls.clear();
    QVERIFY(preview->ExecuteCommand(CommandId::ClosePageView));
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(owner_.closed, 1);
    QVERIFY(!frame_.calls.empty());
    QCOMPARE(frame_.calls.back(), size_t{0});  // the standard tool bar is back
    area_->setActiveSubWindow(ownerWindow);
    QVERIFY(!ownerWindow->isMaximized());
}

TEMBROLINE_GUI_TEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
