#include "render/qt/print_engine.h"

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "label/sheet_settings.h"
#include "platform/message_box.h"
#include "render/device_scale.h"
#include "render/printout.h"
#include "render/qt/opt_dialog.h"
#include "render/qt/page_setup.h"
#include "render/qt/print_dialog_stand_in.h"
#include "render/qt/print_progress_dialog.h"
#include "render/qt/qpainter_surface.h"
#include "resources/string_table.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"

namespace {

// Pages with nothing on them; records the calls and lets a test look around while a page is drawn.
class CountingPrintout : public Printout {
public:
    explicit CountingPrintout(int pages, std::string title = "Disc 'A'")
        : Printout(std::move(title)), pages_(pages) {}
    bool PageExists(DrawSurface&, int page) override { return page >= 1 && page <= pages_; }
    void StartJob() override { calls.push_back("StartJob"); }
    void DrawPage(DrawSurface&, int page, const DeviceRect&, int) override {
        calls.push_back("DrawPage " + std::to_string(page));
        if (onPage) onPage(page);
    }
    void FinishJob() override { calls.push_back("FinishJob"); }

    std::vector<std::string> calls;
    std::function<void(int)> onPage;

private:
    int pages_;
};

// Answers every message box with answer and keeps what was asked.
struct ScriptedBoxes : ScriptedPrompter {
    explicit ScriptedBoxes(int answer) {
        answerMessage = [answer](const PromptedMessage&) { return answer; };
    }
    const std::vector<PromptedMessage>& asked = messages;
};

TPrintProgressDialog* ProgressOf(QWidget* parent) {
    return parent->findChild<TPrintProgressDialog*>();
}

// pdftoppm renders page 1 without smoothing, so marks stay black.
QImage RenderPdf(const QString& pdf, int dpi) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return {};
    const QString prefix = pdf + QStringLiteral(".page");
    QProcess process;
    process.start(tool, {"-r", QString::number(dpi), "-aaVector", "no", "-aa", "no", "-png", "-f", "1", "-l",
                         "1", "-singlefile", pdf, prefix});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QImage(prefix + QStringLiteral(".png"));
}

bool Dark(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 100;
}

// A dark pixel within 2 pixels of (x, y) across a horizontal or vertical line.
bool LineNear(const QImage& image, int x, int y, bool horizontal) {
    for (int d = -2; d <= 2; ++d)
        if (horizontal ? Dark(image, x, y + d) : Dark(image, x + d, y)) return true;
    return false;
}

struct Mapper {
    DeviceScale scale;
    int physX, physY, resolution, dpi;
    // Device x relative to the printable area -> pixel of the rendered paper.
    int X(int deviceX) const { return (deviceX + physX) * dpi / resolution; }
    int Y(int deviceY) const { return (deviceY + physY) * dpi / resolution; }
};

// Four 10 mm corner marks inside the panel and nothing halfway along its edges.
void CheckCornerMarks(const QImage& image, const Mapper& m, int left, int top, int right, int bottom,
                      const char* what) {
    const int armX = m.scale.MmToDeviceX(10.0) / 2, armY = m.scale.MmToDeviceY(10.0) / 2;
    struct Probe {
        int x, y;
        bool horizontal, dark;
    };
    const Probe probes[] = {
        {left + armX, top, true, true},           {left, top + armY, false, true},
        {right - armX, top, true, true},          {right, top + armY, false, true},
        {right - armX, bottom, true, true},       {right, bottom - armY, false, true},
        {left + armX, bottom, true, true},        {left, bottom - armY, false, true},
        {(left + right) / 2, top, true, false},   {(left + right) / 2, bottom, true, false},
        {left, (top + bottom) / 2, false, false}, {right, (top + bottom) / 2, false, false},
    };
    for (const Probe& p : probes) {
        const bool found = LineNear(image, m.X(p.x), m.Y(p.y), p.horizontal);
        QVERIFY2(found == p.dark, qPrintable(QStringLiteral("%1: %2 at device (%3, %4)")
                                                 .arg(what, p.dark ? "no mark" : "unexpected ink")
                                                 .arg(p.x)
                                                 .arg(p.y)));
    }
}

}  // namespace

class PrintEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void recommendOrientation_data();
    void recommendOrientation();
    void cancelledPrintDialogPrintsNothing();
    void eachJobProposesAPdfNameOfItsOwn();
    void printsEveryPageWithParentDisabled();
    void progressCancelAbandonsTheJob();
    void unwritableOutputIsReported();
    void printDialogRefusesTargetsThatAreNoFile();
    void printDialogOffersThePageRangeAndAnswersItsButtons();
    void pageSetupKeepsOnlyWhatIsConfirmed();
    void testSheetsMarkTheirPositions();

private:
    QTemporaryDir dir_;
};

void PrintEngineTest::initTestCase() {
    QVERIFY(dir_.isValid());
}

void PrintEngineTest::recommendOrientation_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("question");  // string id asked, 0 for none
    QTest::addColumn<int>("after");

    const int P = QPageLayout::Portrait, L = QPageLayout::Landscape;
    QTest::newRow("landscape advised, yes") << P << L << int(IdYes) << 436 << L;
    QTest::newRow("landscape advised, no") << P << L << int(IdNo) << 436 << P;
    QTest::newRow("portrait advised, yes") << L << P << int(IdYes) << 435 << P;
    QTest::newRow("portrait advised, no") << L << P << int(IdNo) << 435 << L;
    QTest::newRow("already portrait") << P << P << int(IdNo) << 0 << P;
    QTest::newRow("already landscape") << L << L << int(IdNo) << 0 << L;
}

void PrintEngineTest::recommendOrientation() {
    QFETCH(int, current);
    QFETCH(int, wanted);
    QFETCH(int, answer);
    QFETCH(int, question);
    QFETCH(int, after);

    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Orientation(current));
    ScriptedBoxes boxes(answer);
    RecommendOrientation(boxes, nullptr, printer, QPageLayout::Orientation(wanted));
    QCOMPARE(int(printer.pageLayout().orientation()), after);
    if (question == 0) {
        QVERIFY(boxes.asked.empty());
        return;
    }
    QCOMPARE(boxes.asked.size(), size_t(1));
    const std::string advised = question == 435 ? "portrait" : "landscape";
    QCOMPARE(boxes.asked[0].text, "Recommended printer orientation for this print job is '" + advised +
                                      "'.\nAdjust automatically ?");
    QCOMPARE(boxes.asked[0].caption, std::string("Tembroline 1.2"));
    QCOMPARE(boxes.asked[0].flags & MessageBoxFlags::ButtonMask, unsigned(MessageBoxFlags::YesNo));

    // A Yes stays in force: the same advice again asks nothing.
    ScriptedBoxes again(IdYes);
    RecommendOrientation(again, nullptr, printer, QPageLayout::Orientation(after));
    QVERIFY(again.asked.empty());
}

void PrintEngineTest::cancelledPrintDialogPrintsNothing() {
    QPrinter printer;
    const QString pdf = dir_.filePath(QStringLiteral("cancelled.pdf"));
    printer.setOutputFileName(pdf);
    CountingPrintout printout(2, "Caf\xC3\xA9");  // the title is UTF-8
    QString nameInDialog;
    ScriptedPrompter prompter;
    prompter.answerPrintDialog = [&](QPrinter& p) {
        nameInDialog = p.docName();
        return false;
    };
    QVERIFY(!Print(prompter, nullptr, printer, printout, true));
    QCOMPARE(nameInDialog, QString::fromUtf8("Caf\xC3\xA9"));
    QVERIFY(printout.calls.empty());
    QVERIFY(!QFile::exists(pdf));
}

// After a job printed to a PDF file, the next job's dialog proposes a file of
// its own title in the same folder, not the last job's file.
void PrintEngineTest::eachJobProposesAPdfNameOfItsOwn() {
    QPrinter printer;
    const QString first = dir_.filePath(QStringLiteral("Booklet Test.pdf"));
    ScriptedPrompter prompter;
    QStringList proposed;
    prompter.answerPrintDialog = [&](QPrinter& p) {
        proposed << p.outputFileName();
        if (p.outputFileName().isEmpty()) p.setOutputFileName(first);  // the user picks a PDF file
        return true;
    };
    CountingPrintout booklet(1, "Booklet Test");
    QVERIFY(Print(prompter, nullptr, printer, booklet, true));
    CountingPrintout inlay(1, "Inlay 1 Test");
    QVERIFY(Print(prompter, nullptr, printer, inlay, true));
    CountingPrintout slashed(1, "Disc 'A/B'");
    QVERIFY(Print(prompter, nullptr, printer, slashed, true));
    QCOMPARE(proposed, (QStringList{QString(), dir_.filePath(QStringLiteral("Inlay 1 Test.pdf")),
                                    dir_.filePath(QStringLiteral("Disc 'A_B'.pdf"))}));
    QVERIFY(QFileInfo(first).size() > 0);
}

void PrintEngineTest::printsEveryPageWithParentDisabled() {
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = dir_.filePath(QStringLiteral("three.pdf"));
    CountingPrintout printout(3);
    bool parentEnabled = true, progressShown = false, progressEnabled = false;
    QString documentLine, deviceLine;
    printout.onPage = [&](int) {
        parentEnabled = parentEnabled && parent.isEnabled();
        if (TPrintProgressDialog* progress = ProgressOf(&parent)) {
            progressShown = progress->isVisible();
            progressEnabled = progress->isEnabled();
            documentLine = progress->DocumentLine();
            deviceLine = progress->DeviceLine();
        }
    };
    int dialogs = 0;
    ScriptedPrompter prompter;
    prompter.answerPrintDialog = [&](QPrinter& p) {
        ++dialogs;
        p.setOutputFileName(pdf);
        p.setCopyCount(2);
        return true;
    };
    QVERIFY(Print(prompter, &parent, printer, printout, true));

    QCOMPARE(dialogs, 1);
    QCOMPARE(printout.calls,
             (std::vector<std::string>{"StartJob", "DrawPage 1", "DrawPage 2", "DrawPage 3", "FinishJob"}));
    QVERIFY(!parentEnabled);
    QVERIFY(parent.isEnabled());
    QVERIFY(progressShown);
    QVERIFY(progressEnabled);
    QVERIFY(!ProgressOf(&parent) || !ProgressOf(&parent)->isVisible());
    QCOMPARE(documentLine, QStringLiteral("'Disc 'A'' on"));
    QCOMPARE(deviceLine, QStringLiteral("PDF on %1").arg(pdf));
    QCOMPARE(printer.docName(), QStringLiteral("Disc 'A'"));
    QCOMPARE(printer.copyCount(), 2);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // Without prompt the dialog is not shown.
    CountingPrintout again(1);
    QVERIFY(Print(prompter, &parent, printer, again, false));
    QCOMPARE(dialogs, 1);
    QCOMPARE(again.calls.size(), size_t(3));
}

void PrintEngineTest::progressCancelAbandonsTheJob() {
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QPrinter printer;
    printer.setOutputFileName(dir_.filePath(QStringLiteral("abandoned.pdf")));
    CountingPrintout printout(3);
    printout.onPage = [&](int page) {
        if (page != 1) return;
        TPrintProgressDialog* progress = ProgressOf(&parent);
        QVERIFY(progress);
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    };
    ScriptedBoxes boxes(IdOk);
    QVERIFY(!Print(boxes, &parent, printer, printout, false));
    QCOMPARE(printout.calls, (std::vector<std::string>{"StartJob", "DrawPage 1", "FinishJob"}));
    QVERIFY(boxes.asked.empty());
    QVERIFY(parent.isEnabled());
}

void PrintEngineTest::unwritableOutputIsReported() {
    QPrinter printer;
    printer.setOutputFileName(dir_.filePath(QStringLiteral("missing/folder/out.pdf")));
    CountingPrintout printout(1);
    ScriptedBoxes boxes(IdOk);
    QVERIFY(!Print(boxes, nullptr, printer, printout, false));
    QVERIFY(printout.calls.empty());
    QCOMPARE(boxes.asked.size(), size_t(1));
    QCOMPARE(boxes.asked[0].caption, std::string("Tembroline 1.2"));
    QVERIFY(boxes.asked[0].text.find("Disc 'A'") != std::string::npos);
}

void PrintEngineTest::printDialogRefusesTargetsThatAreNoFile() {
    const QString fifo = dir_.filePath(QStringLiteral("pipe.pdf"));
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString regular = dir_.filePath(QStringLiteral("old.pdf"));
    QFile(regular).open(QIODevice::WriteOnly);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fifo);
    QPrintDialog dialog(&printer);
    GuardPdfTarget(dialog);
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(name && buttons);
    QPushButton* print = buttons->button(QDialogButtonBox::Ok);
    QVERIFY(print);
    const struct {
        QString path;
        bool printable;
    } cases[] = {
        {fifo, false},
        {regular, true},
        {dir_.path(), false},
        {QStringLiteral("/dev/null"), false},
        {dir_.filePath(QStringLiteral("new.pdf")), true},
    };
    for (const auto& c : cases) {
        name->setText(c.path);
        QCoreApplication::processEvents();
        QVERIFY2(print->isEnabled() == c.printable, qPrintable(c.path));
        QCOMPARE(name->accessibleDescription().isEmpty(), c.printable);
    }
    dialog.reject();
}

void PrintEngineTest::printDialogOffersThePageRangeAndAnswersItsButtons() {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath(QStringLiteral("range.pdf")));
    const struct {
        PrintPageRange range;
        bool offered;
        bool print;
    } cases[] = {
        {{1, 3, 2, 3}, true, true},
        {{0, 0, 0, 0}, false, false},
    };
    for (const auto& c : cases) {
        ScriptedPrompter runner;
        bool offered = !c.offered;
        int minPage = -1, maxPage = -1, fromPage = -1, toPage = -1;
        runner.answerDialog = [&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            QVERIFY(print);
            offered = print->testOption(QAbstractPrintDialog::PrintPageRange);
            minPage = print->minPage();
            maxPage = print->maxPage();
            fromPage = printer.fromPage();
            toPage = printer.toPage();
            auto* buttons = print->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            buttons->button(c.print ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        };
        QCOMPARE(ShowQtPrintDialog(runner, nullptr, printer, c.range), c.print);
        QCOMPARE(runner.dialogs.size(), size_t(1));
        QCOMPARE(offered, c.offered);
        if (c.offered) {
            QCOMPARE(minPage, 1);
            QCOMPARE(maxPage, 3);
            QCOMPARE(fromPage, 2);
            QCOMPARE(toPage, 3);
        } else {
            QCOMPARE(printer.printRange(), QPrinter::AllPages);
        }
    }
}

void PrintEngineTest::pageSetupKeepsOnlyWhatIsConfirmed() {
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    for (bool confirm : {false, true}) {
        ScriptedPrompter prompter;
        prompter.answerPageSetup = [confirm](QPrinter& p) {
            p.setPageOrientation(QPageLayout::Landscape);
            p.setPageSize(QPageSize(QPageSize::A5));
            return confirm;
        };
        RunPageSetup(prompter, nullptr, printer);
        QCOMPARE(printer.pageLayout().orientation(),
                 confirm ? QPageLayout::Landscape : QPageLayout::Portrait);
        QCOMPARE(printer.pageLayout().pageSize().id(), confirm ? QPageSize::A5 : QPageSize::A4);
    }
}

void PrintEngineTest::testSheetsMarkTheirPositions() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QFAIL("pdftoppm (poppler-utils) is needed to look at the printed pages");

    SheetSettings settings;  // the defaults: double-sided booklet on
    const SheetSettings before = settings;
    ScriptedBoxes boxes(IdYes);
    AppContext context(boxes);
    QPrinter& printer = context.Printer();
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    TOptDialog dialog(context, nullptr, settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A booklet offset typed but not saved: the test sheet uses it, normalised.
    auto* bookletX = dialog.findChild<QLineEdit*>(QStringLiteral("ctl230"));
    bookletX->selectAll();
    QTest::keyClicks(bookletX, QStringLiteral("20,5"));

    struct Sheet {
        int button;
        const char* file;
        double x, y;
        bool inlay;
        int question;  // orientation advice expected, 0 for none
    };
    const Sheet sheets[] = {
        {210, "booklet.pdf", 20.5, 37.0, false, 436},
        {211, "inlay1.pdf", 24.0, 9.0, true, 435},
        {212, "inlay2.pdf", 24.0, 147.0, true, 0},
    };
    constexpr int kDpi = 100;
    for (const Sheet& sheet : sheets) {
        const QString pdf = dir_.filePath(QString::fromLatin1(sheet.file));
        boxes.Clear();
        boxes.answerPrintDialog = [&](QPrinter& p) {
            p.setOutputFileName(pdf);
            return true;
        };
        dialog.findChild<QPushButton*>(QStringLiteral("ctl%1").arg(sheet.button))->click();

        if (sheet.question) {
            QCOMPARE(boxes.asked.size(), size_t(1));
            QCOMPARE(boxes.asked[0].text, std::string(ResourceString(sheet.question)));
        } else {
            QVERIFY(boxes.asked.empty());
        }
        QCOMPARE(printer.pageLayout().orientation(),
                 sheet.inlay ? QPageLayout::Portrait : QPageLayout::Landscape);
        QCOMPARE(printer.docName(), QString::fromLatin1(sheet.button == 210   ? "Booklet Test"
                                                        : sheet.button == 211 ? "Inlay 1 Test"
                                                                              : "Inlay 2 Test"));

        const QImage page = RenderPdf(pdf, kDpi);
        QVERIFY2(!page.isNull(), qPrintable(pdf));
        QCOMPARE(page.width() > page.height(), !sheet.inlay);

        const DeviceCaps caps = QPainterSurface::CapsOf(&printer);
        const Mapper m{DeviceScale::FromCaps(caps), caps.physOffsetX, caps.physOffsetY, printer.resolution(),
                       kDpi};
        const int spine = sheet.inlay ? m.scale.MmToDeviceX(7.0) : 0;
        const int left = m.scale.MmToDeviceX(sheet.x) + spine - m.physX;
        const int top = m.scale.MmToDeviceY(sheet.y) - m.physY;
        const int width = m.scale.MmToDeviceX(sheet.inlay ? 151.0 - 14.0 : 118.5);
        const int bottom = top + m.scale.MmToDeviceY(sheet.inlay ? 117.5 : 120.0);
        const int right = left + width;
        // The paper position agrees with the offset in millimetres to within half a millimetre.
        QVERIFY(qAbs(m.X(left) - (sheet.x * kDpi / 25.4 + spine * kDpi / double(printer.resolution()))) <
                kDpi / 50.0);

        CheckCornerMarks(page, m, left, top, right, bottom, sheet.file);
        if (!sheet.inlay) {
            CheckCornerMarks(page, m, right, top, 2 * right - left, bottom, "second panel");
            QVERIFY(!LineNear(page, m.X(2 * right - left + m.scale.MmToDeviceX(5.0)), m.Y(top), true));
        } else {
            const int armY = m.scale.MmToDeviceY(10.0) / 2;
            for (int stripOuter : {left - spine, right + spine}) {
                const int stripMiddle = (stripOuter + (stripOuter < left ? left : right)) / 2;
                QVERIFY(LineNear(page, m.X(stripMiddle), m.Y(top), true));
                QVERIFY(LineNear(page, m.X(stripMiddle), m.Y(bottom), true));
                QVERIFY(LineNear(page, m.X(stripOuter), m.Y(top + armY), false));
                QVERIFY(LineNear(page, m.X(stripOuter), m.Y(bottom - armY), false));
                QVERIFY(!LineNear(page, m.X(stripOuter), m.Y((top + bottom) / 2), false));
            }
        }
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(bookletX->text(), QStringLiteral("20.5"));
    QCOMPARE(std::string(settings.BookletX), std::string(before.BookletX));
}

TEMBROLINE_GUI_TEST_MAIN(PrintEngineTest)
#include "print_engine_test.moc"
