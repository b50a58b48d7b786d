#include "app/find_field.h"

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/main_frame.h"
#include "app/main_win.h"
#include "app/my_app.h"
#include "app/recent_menu.h"
#include "app/start_options.h"
#include "catalog/datentraeger_list.h"
#include "catalog/qt/catalog_window.h"
#include "catalog/qt/find_window.h"
#include "platform/message_box.h"
#include "settings/recent_catalogs.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "tests/unit/sample_entries.h"
#include "ui/qt/app_context.h"

class FindFieldTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    ScriptedPrompter prompter_;
    std::unique_ptr<TMyApp> app_;

    TMainFrame& Frame() { return *app_->GetFrame(); }
    QString RecentFile() const { return config_.path() + "/tembroline/recent-catalogs"; }
    QString Catalog(const char* name) const { return config_.path() + "/" + name; }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdOk); };
        TDatentraegerList catalog;
        AddSampleDisc(catalog, "Disc", SampleEntries({"0 0 song.mp3"}));
        QCOMPARE(catalog.Save(Catalog("kept.cat").toStdString()), 0);
    }

    void init() {
        prompter_.Clear();
        QDir().mkpath(config_.path() + "/tembroline");
        QFile recent(RecentFile());
        QVERIFY(recent.open(QIODevice::WriteOnly));
        recent.write((Catalog("kept.cat") + "\n" + Catalog("gone.cat") + "\n").toUtf8());
        recent.close();
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{false, false});
        Frame().show();
        QVERIFY(QTest::qWaitForWindowActive(&Frame()));
    }

    void cleanup() {
        app_->GetMainWin()->CloseChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

    // Ctrl+F reaches the field, typing opens the results, Escape clears both.
    void fieldSearchesAsTheUserTypes() {
        TFindField* field = Frame().FindField();
        QCOMPARE(field->accessibleName(), QStringLiteral("Find"));
        QVERIFY(Frame().ControlBar()->actions().size() > 1);
        QVERIFY(!TFindWindow::Instance(app_->Context(), false));
        QTest::keyClick(&Frame(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("son"));
        TFindWindow* window = TFindWindow::Instance(app_->Context(), false);
        QVERIFY(window);
        QCOMPARE(window->Query(), QStringLiteral("son"));
        QVERIFY(QTest::qWaitFor([window] { return !window->Searching(); }, 5000));
        // The recent catalogue that is not open is searched all the same.
        QVERIFY2(window->StatusText().startsWith(QStringLiteral("1 hit in 1 disc")),
                 qPrintable(window->StatusText()));
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QString());
        QCOMPARE(window->Query(), QString());
        QCOMPARE(window->StatusText(), QString());
        // A child with a tool bar of its own keeps the field at its end.
        Frame().SetToolBarLayout({});
        QVERIFY(Frame().ControlBar()->widgetForAction(Frame().ControlBar()->actions().last()) == field);
    }

    // The File menu lists the recent files with 1 to 9; a file that is gone
    // is dropped with a message; opening or saving puts a file first.
    void recentListOpensAndDropsMissingFiles() {
        TRecentMenu* menu = Frame().RecentMenu();
        menu->Refresh();
        QCOMPARE(menu->Entries().size(), size_t(2));
        QCOMPARE(menu->Entries()[0]->text(), QStringLiteral("&1 ") + Catalog("kept.cat"));
        QCOMPARE(menu->Entries()[1]->text(), QStringLiteral("&2 ") + Catalog("gone.cat"));
        menu->Entries()[1]->trigger();
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QVERIFY(
            QString::fromStdString(prompter_.messages[0].text).contains(QStringLiteral("no longer exists")));
        QCOMPARE(menu->Entries().size(), size_t(1));
        QFile recent(RecentFile());
        QVERIFY(recent.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(recent.readAll()), Catalog("kept.cat") + "\n");
        recent.close();

        menu->Entries()[0]->trigger();
        QVERIFY(TCatalogWindow::FindOpen(app_->Context(), Catalog("kept.cat").toStdString()));
        TDatentraegerList other;
        QCOMPARE(other.Save(Catalog("new.cat").toStdString()), 0);
        TCatalogWindow::OpenFile(app_->Context(), Catalog("new.cat").toStdString());
        menu->Refresh();
        QCOMPARE(menu->Entries()[0]->text(), QStringLiteral("&1 ") + Catalog("new.cat"));
        for (int i = 0; i < 12; ++i)
            app_->Context().Recent()->Add(Catalog("x.cat").toStdString() + std::to_string(i));
        menu->Refresh();
        QCOMPARE(menu->Entries().size(), size_t(RecentCatalogs::kMax));
        QCOMPARE(menu->Entries()[8]->text().left(3), QStringLiteral("&9 "));
    }
};

TEMBROLINE_GUI_TEST_MAIN(FindFieldTest)
#include "find_field_test.moc"
