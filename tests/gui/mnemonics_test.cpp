#include "ui/qt/mnemonics.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main_frame.h"
#include "app/main_win.h"
#include "app/my_app.h"
#include "catalog/datentraeger_data.h"
#include "catalog/qt/dt_neu_dialog.h"
#include "label/qt/default_dialog.h"
#include "label/qt/font_chooser.h"
#include "label/qt/label_dialog.h"
#include "platform/system_colors.h"
#include "render/qt/opt_dialog.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/help_window.h"

namespace {

// The letters that more than one of keys claims, as text ("F E").
QString Repeated(const std::vector<int>& keys) {
    std::map<int, int> counts;
    for (int key : keys) ++counts[key];
    QStringList repeated;
    for (const auto& [key, count] : counts)
        if (count > 1) repeated << QKeySequence(key).toString();
    return repeated.join(' ');
}

std::vector<int> MenuKeys(const QList<QAction*>& actions) {
    std::vector<int> keys;
    for (const QAction* action : actions)
        if (int key = MnemonicKey(action->text())) keys.push_back(key);
    return keys;
}

}  // namespace

// Every Alt-letter reaches one target: the frame's menu titles among
// themselves, each menu's items, each dialog's controls, and a design window's
// controls against the menu bar while it is the active child.
class MnemonicsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    ScriptedPrompter prompter_;
    std::unique_ptr<TMyApp> app_;
    SDatentraegerData disc_;

    AppContext& Context() { return app_->Context(); }
    TMainFrame& Frame() { return *app_->GetFrame(); }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        disc_.SetName("Photos");
        disc_.Entries = std::make_shared<EntryList>();
    }

    void init() {
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{false, false});
        Frame().resize(1000, 800);
        Frame().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Frame()));
    }

    void cleanup() {
        app_->GetMainWin()->CloseChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

    void menusHaveOneItemPerLetter() {
        const QList<QAction*> titles = Frame().menuBar()->actions();
        QCOMPARE(Repeated(MenuKeys(titles)), QString());
        for (QAction* title : titles) {
            emit title->menu()->aboutToShow();
            QVERIFY2(Repeated(MenuKeys(title->menu()->actions())).isEmpty(), qPrintable(title->text()));
        }
    }

    void dialogsHaveOneControlPerLetter_data() {
        QTest::addColumn<QString>("dialog");
        for (const char* name :
             {"form setup", "booklet defaults", "inlay defaults", "new disc", "font", "help"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void dialogsHaveOneControlPerLetter() {
        QFETCH(QString, dialog);
        std::unique_ptr<QWidget> window;
        DiscTransfer transfer;
        LabelDefaults& defaults = Context().Defaults();
        if (dialog == "form setup")
            window = std::make_unique<TOptDialog>(Context(), &Frame(), Context().Sheet());
        else if (dialog == "booklet defaults")
            window = std::make_unique<TDefaultDialog>(Context(), &Frame(), LabelKind::Booklet,
                                                      &defaults.BookletFonts, defaults.BookletFormat);
        else if (dialog == "inlay defaults")
            window = std::make_unique<TDefaultDialog>(Context(), &Frame(), LabelKind::Inlay,
                                                      &defaults.InlayFonts, defaults.InlayFormat);
        else if (dialog == "new disc")
            window = std::make_unique<TDTNeuDialog>(Context(), &Frame(), "/", transfer);
        else if (dialog == "font")
            window =
                std::make_unique<TFontChooser>(prompter_, &Frame(), FontSpec(), 96, SystemColors::Classic());
        else
            window = std::make_unique<THelpWindow>();
        const std::vector<int> keys = MnemonicKeys(window.get());
        QVERIFY(!keys.empty());
        QCOMPARE(Repeated(keys), QString());
    }

    // In a design window Alt+F goes to its Footer, not to the File menu; the
    // menu bar gets its letter back when another child is active.
    void designWindowLettersWinOverTheMenuBar_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("booklet") << int(LabelKind::Booklet);
        QTest::newRow("inlay") << int(LabelKind::Inlay);
    }

    void designWindowLettersWinOverTheMenuBar() {
        QFETCH(int, kind);
        auto* other = new TBaseMDIChild(Context(), "other", new QWidget);
        other->show();
        TLabelDialog* design = TLabelDialog::Open(Context(), LabelKind(kind), &disc_, "test.cat");
        QMdiSubWindow* child = design->HostingChild();
        app_->GetMainWin()->setActiveSubWindow(child);
        QApplication::setActiveWindow(&Frame());
        QVERIFY(QTest::qWaitForWindowActive(&Frame()));

        std::vector<int> competing = MnemonicKeys(design);
        QVERIFY(!competing.empty());
        QCOMPARE(Repeated(competing), QString());
        const std::vector<int> menuKeys = MenuKeys(Frame().menuBar()->actions());
        competing.insert(competing.end(), menuKeys.begin(), menuKeys.end());
        QCOMPARE(Repeated(competing), QString());

        auto* footer = design->findChild<QLineEdit*>("ctl232");
        QVERIFY(footer);
        design->findChild<QLineEdit*>("ctl230")->setFocus();
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), footer);
            QVERIFY(!Frame().menuBar()->activeAction());
        }

        app_->GetMainWin()->setActiveSubWindow(other);
        QCOMPARE(Frame().menuBar()->actions()[0]->text(), QStringLiteral("&File"));
        app_->GetMainWin()->setActiveSubWindow(child);
        QCOMPARE(Frame().menuBar()->actions()[0]->text(), QStringLiteral("File"));
        QCOMPARE(Frame().menuBar()->actions()[2]->text(), QStringLiteral("E&xtras"));
    }
};

TEMBROLINE_GUI_TEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
