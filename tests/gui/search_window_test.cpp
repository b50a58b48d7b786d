#include "search/qt/search_window.h"

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeView>
#include <QtTest>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "search/qt/run_catalog_search.h"
#include "search/qt/suchen_dialog.h"
#include "tests/gui/child_area_test.h"
#include "tests/gui/dialog_test_support.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "tests/unit/sample_entries.h"
#include "ui/qt/app_context.h"

namespace {

QStringList Rows(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, 0).data().toString() + QLatin1Char('|') +
                    model.index(row, 1).data().toString() + QLatin1Char('|') +
                    model.index(row, 2).data().toString();
    return rows;
}

}  // namespace

class SearchWindowTest : public ChildAreaTest {
    Q_OBJECT

private:
    TDatentraegerList catalog_;

    // Runs the Search command with the dialog answered by fill, then waits
    // for the search to end.
    TSearchWindow* Search(const std::function<void(TSuchenDialog&)>& fill) {
        bool asked = false;
        prompter_.answerDialog = [&](QDialog& shown) {
            auto* dialog = qobject_cast<TSuchenDialog*>(&shown);
            if (!dialog) qFatal("no search dialog");
            asked = true;
            fill(*dialog);
        };
        TSearchWindow* window = RunCatalogSearch(*context_, catalog_, "/data/test.cat", area_.get());
        prompter_.answerDialog = nullptr;
        if (!asked) qFatal("no search dialog");
        if (window) {
            if (!QTest::qWaitFor([window] { return !window->Searching(); }, 5000)) qFatal("search hangs");
        }
        return window;
    }

    static std::function<void(TSuchenDialog&)> Answer(const QString& text, bool files, bool dirs) {
        return [=](TSuchenDialog& dialog) {
            dialog.TextBox()->setEditText(text);
            dialog.FileNamesBox()->setChecked(files);
            dialog.DirectoryNamesBox()->setChecked(dirs);
            QTest::mouseClick(Control<QPushButton>(dialog, 1), Qt::LeftButton);
        };
    }

private slots:
    void initTestCase() {
        AddSampleDisc(catalog_, "Disc A",
                      SampleEntries({"0 1 DOC", "1 0 NOTES.DOC", "0 1 TEXT", "1 0 MANUAL.DOC",
                                     "0 0 README.TXT", "0 0 Readme.doc"}));
        AddSampleDisc(catalog_, "Disc B", SampleEntries({"0 1 sub", "1 1 docs", "2 0 readme.1st"}));
    }

    void init() { QVERIFY(OpenArea()); }

    void cleanup() { CloseArea(); }

    void readFindsBothReadmesInLowerCase() {
        TSearchWindow* window = Search(Answer(QStringLiteral("READ"), true, false));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Search for 'read' (/data/test.cat)"));
        QAbstractItemModel* list = window->List()->model();
        QCOMPARE(Rows(*list),
                 (QStringList{"Disc A|readme.txt|", "Disc A|readme.doc|", "Disc B|readme.1st|/sub/docs"}));
        QCOMPARE(list->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Disc"));
        QCOMPARE(list->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Filename"));
        QCOMPARE(list->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Path"));
        QCOMPARE(frame_->bar.currentMessage(), QStringLiteral("3 entries found"));
        QCOMPARE(window->List(), Control<QTreeView>(*window, 221));
        QVERIFY(!window->List()->accessibleName().isEmpty());
        QCOMPARE(context_->Search().History, (std::vector<std::string>{"READ"}));
    }

    // Placed beside a catalogue window that takes most of the area, the
    // window still opens wholly inside the area.
    void windowOpensInsideTheArea() {
        QMdiSubWindow* catalog = area_->addSubWindow(new QWidget);
        catalog->setGeometry(0, 0, 750, 525);
        catalog->show();
        TSearchWindow* window = Search(Answer(QStringLiteral("READ"), true, false));
        QVERIFY(window);
        QVERIFY2(area_->viewport()->rect().contains(window->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window->x())
                                .arg(window->y())
                                .arg(window->width())
                                .arg(window->height())));
    }

    void bothOptionsNeedTheFolderToMatchToo() {
        TSearchWindow* window = Search(Answer(QStringLiteral("doc"), true, true));
        QVERIFY(window);
        QCOMPARE(Rows(*window->List()->model()),
                 (QStringList{"Disc A||/doc", "Disc A|notes.doc|/doc", "Disc B||/sub/docs"}));
        QVERIFY(context_->Search().FileNames);
        QVERIFY(context_->Search().DirectoryNames);
    }

    void noWindowForAnEmptyTextOrNoOption() {
        QVERIFY(!Search(Answer(QString(), true, false)));
        QVERIFY(context_->Search().History.empty());
        QVERIFY(!Search(Answer(QStringLiteral("x"), false, false)));
        // The text still joins the history; the choices are kept.
        QCOMPARE(context_->Search().History, (std::vector<std::string>{"x"}));
        QVERIFY(!context_->Search().FileNames);
        QVERIFY(!Search([](TSuchenDialog& dialog) {
            dialog.TextBox()->setEditText(QStringLiteral("cancelled"));
            QTest::mouseClick(Control<QPushButton>(dialog, 2), Qt::LeftButton);
        }));
        QCOMPARE(context_->Search().History.size(), 1u);
        QVERIFY(area_->subWindowList().isEmpty());
    }

    void dialogShowsTheSortedHistoryAndHelp() {
        context_->Search() = SearchSettings();
        Search(Answer(QStringLiteral("zeta"), true, false));
        Search(Answer(QStringLiteral("Alpha"), true, false));
        Search(Answer(QStringLiteral("beta"), true, false));
        QStringList items;
        QString shown;
        int maxLength = 0;
        bool files = false;
        bool dirs = true;
        QVERIFY(!Search([&](TSuchenDialog& dialog) {
            for (int i = 0; i < dialog.TextBox()->count(); ++i) items << dialog.TextBox()->itemText(i);
            shown = dialog.TextBox()->currentText();
            maxLength = dialog.TextBox()->lineEdit()->maxLength();
            files = dialog.FileNamesBox()->isChecked();
            dirs = dialog.DirectoryNamesBox()->isChecked();
            QCOMPARE(Control<QCheckBox>(dialog, 250)->text(), QStringLiteral("Search in file names"));
            QCOMPARE(Control<QCheckBox>(dialog, 251)->text(), QStringLiteral("Search in directory names"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Search"));
            QTest::mouseClick(Control<QPushButton>(dialog, 9), Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(dialog.TextBox()->lineEdit(), Qt::Key_F1);
            dialog.reject();
        }));
        QCOMPARE(items, (QStringList{"Alpha", "beta", "zeta"}));
        QCOMPARE(shown, QStringLiteral("beta"));
        QCOMPARE(maxLength, 30);
        QVERIFY(files);
        QVERIFY(!dirs);
        QCOMPARE(prompter_.helpContexts, (std::vector<int>{103, 103}));
    }

    void hitsArriveInBatchesWhileTheSearchRuns() {
        TDatentraegerList big;
        auto entries = std::make_shared<EntryList>();
        for (int i = 0; i < 200000; ++i)
            entries->Add(
                "0\x01"
                "0\x01"
                "file" +
                std::to_string(i) +
                ".txt\x01"
                "1");
        AddSampleDisc(big, "Big", entries);
        auto* window = new TSearchWindow(*context_, big, {"FILE", true, false}, "big.cat");
        window->show();
        QSignalSpy inserted(window->List()->model(), &QAbstractItemModel::rowsInserted);
        QCOMPARE(window->StatusText(), std::string("Searching in disc 'Big' ..."));
        QVERIFY(window->Searching());
        QVERIFY(QTest::qWaitFor([window] { return !window->Searching(); }, 20000));
        QCOMPARE(window->List()->model()->rowCount(), 200000);
        QCOMPARE(window->StatusText(), std::string("200000 entries found"));
        // Rows come a slice at a time, not one insertion per hit.
        QVERIFY(inserted.count() >= 1);
        QVERIFY(inserted.count() < 1000);
        QCOMPARE(window->List()->model()->index(199999, 1).data().toString(),
                 QStringLiteral("file199999.txt"));
        QCOMPARE(prompter_.helpContexts.size(), 0u);
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(prompter_.helpContexts, (std::vector<int>{103}));
    }
};

TEMBROLINE_GUI_TEST_MAIN(SearchWindowTest)
#include "search_window_test.moc"
