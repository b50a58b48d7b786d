#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main_frame.h"
#include "app/main_win.h"
#include "app/my_app.h"
#include "catalog/datentraeger_list.h"
#include "catalog/qt/catalog_window.h"
#include "catalog/qt/struct_window.h"
#include "label/qt/label_dialog.h"
#include "platform/profile.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/command_ids.h"

// Where children open, how large, what a cascade does with them, and the
// sizes each kind remembers between runs.
class ChildPlacementTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    std::unique_ptr<TMyApp> app_;
    std::string catalog_;

    TMainWin& Client() { return *app_->GetMainWin(); }
    QSize Room() { return Client().viewport()->size(); }
    QString IniPath() const { return dir_.path() + "/tembroline/ZINDO.INI"; }

    void Start() {
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{false, false});
        app_->GetFrame()->resize(1000, 800);
        app_->GetFrame()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app_->GetFrame()));
    }

    void Stop() {
        if (!app_) return;
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        app_->GetFrame()->close();
        Client().CloseChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

    // The catalogue window, a structure window and a design window on its disc.
    std::vector<QMdiSubWindow*> OpenEveryKind() {
        auto* catalog = TCatalogWindow::OpenFile(app_->Context(), catalog_);
        catalog->SelectSlot(0);
        catalog->ExecuteCommand(CommandId::OpenDisc);
        QMdiSubWindow* structure = Client().activeSubWindow();
        Client().setActiveSubWindow(catalog);
        catalog->ExecuteCommand(CommandId::Booklet);
        return {catalog, structure, Client().activeSubWindow()};
    }

    int TitleBarHeight(QMdiSubWindow* child) {
        QStyleOptionTitleBar option;
        option.initFrom(child);
        return child->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, child);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
        TDatentraegerList list;
        SDatentraegerData disc;
        disc.SetName("Photos");
        disc.SetUsed("1");
        disc.SetFree("1");
        disc.Entries = std::make_shared<EntryList>();
        disc.Entries->Add(
            "0\x01"
            "1\x01"
            "docs\x01"
            "0\x01"
            "19971101\x01"
            "090000\x01");
        list.AddDisc(disc);
        catalog_ = dir_.path().toStdString() + "/placed.cat";
        QCOMPARE(list.Save(catalog_), 0);
    }

    void init() {
        QFile::remove(IniPath());
        Start();
    }

    void cleanup() { Stop(); }

    // Each child opens one title bar below and right of the one active
    // before, at least two thirds of the area in each direction (the design
    // window too, so that its tree shows), and reports that as its size hint.
    void newChildrenOpenCascadedAndLargeEnough() {
        const std::vector<QMdiSubWindow*> children = OpenEveryKind();
        for (size_t i = 0; i < children.size(); ++i) {
            QMdiSubWindow* child = children[i];
            QVERIFY2(child->width() >= Room().width() * 2 / 3 && child->height() >= Room().height() * 2 / 3,
                     qPrintable(child->windowTitle()));
            QVERIFY(QRect(QPoint(0, 0), Room()).contains(child->geometry()));
            QVERIFY(child->sizeHint().width() >= Room().width() * 2 / 3);
            QVERIFY(child->sizeHint().height() >= Room().height() * 2 / 3);
        }
        const int step = TitleBarHeight(children[0]);
        QCOMPARE(children[1]->pos(), children[0]->pos() + QPoint(step, step));
        // The design window was opened from the catalogue window.
        QCOMPARE(children[2]->pos(), children[0]->pos() + QPoint(step, step));
    }

    // Cascade and tile leave every child usable: two thirds of the area each
    // in a cascade, one step apart, and nothing outside the area.
    void cascadeAndTileLeaveEveryChildUsable() {
        const std::vector<QMdiSubWindow*> children = OpenEveryKind();
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::Cascade));
        QList<QMdiSubWindow*> cascaded = Client().subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(cascaded.size(), 3);
        // The active child stays active, on top; each title bar shows.
        QCOMPARE(cascaded.back(), children[2]);
        QCOMPARE(Client().activeSubWindow(), children[2]);
        const int step = TitleBarHeight(children[0]);
        int lastY = -step;
        for (QMdiSubWindow* child : cascaded) {
            QCOMPARE(child->y(), lastY + step);
            QCOMPARE(child->x(), child->y());
            QVERIFY2(child->width() >= Room().width() * 2 / 3 - 1 &&
                         child->height() >= Room().height() * 2 / 3 - 1,
                     qPrintable(QStringLiteral("%1: %2x%3")
                                    .arg(child->windowTitle())
                                    .arg(child->width())
                                    .arg(child->height())));
            lastY = child->y();
        }
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::Tile));
        for (QMdiSubWindow* child : Client().subWindowList()) {
            QVERIFY(QRect(QPoint(0, 0), Room()).contains(child->geometry()));
            QVERIFY(child->width() >= Room().width() / 3 && child->height() >= Room().height() / 3);
        }
    }

    // The size a kind of child had when it closed comes back with the next
    // one, also in the next run, from a section of its own in the settings
    // file; the specified sections stay as they were.
    void eachKindRemembersItsSize() {
        QVERIFY(WriteProfileString("ZINDO", "BookletX", "12.5", IniPath().toLocal8Bit().constData()));
        {
            const std::vector<QMdiSubWindow*> children = OpenEveryKind();
            children[1]->resize(520, 380);
            children[2]->resize(700, 560);
        }
        Stop();
        QFile ini(IniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray text = ini.readAll();
        QVERIFY2(text.startsWith("[ZINDO]\r\nBookletX=12.5\r\n"), text.constData());
        QVERIFY2(text.contains("[TembrolineWindows]\r\n"), text.constData());
        QVERIFY2(text.contains("StructureWindow=520x380\r\n"), text.constData());
        QVERIFY2(text.contains("DesignWindow=700x560\r\n"), text.constData());

        Start();
        const std::vector<QMdiSubWindow*> children = OpenEveryKind();
        QCOMPARE(children[1]->size(), QSize(520, 380));
        QCOMPARE(children[2]->size(), QSize(700, 560));
    }
};

TEMBROLINE_GUI_TEST_MAIN(ChildPlacementTest)
#include "child_placement_test.moc"
