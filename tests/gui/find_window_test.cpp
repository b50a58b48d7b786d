#include "catalog/qt/find_window.h"

#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "catalog/datentraeger_list.h"
#include "catalog/qt/catalog_window.h"
#include "catalog/qt/struct_window.h"
#include "search/find_hit_text.h"
#include "search/qt/find_result_model.h"
#include "search/qt/search_window.h"
#include "settings/recent_catalogs.h"
#include "tests/gui/child_area_test.h"
#include "tests/gui/gui_test_main.h"
#include "tests/unit/sample_entries.h"
#include "ui/qt/app_context.h"

namespace {

// Each row's six cells joined by TABs, the catalogue as its file name.
QStringList WindowRows(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < FindHitText::kColumns; ++c) cells << model.index(row, c).data().toString();
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

}  // namespace

class FindWindowTest : public ChildAreaTest {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<RecentCatalogs> recent_;
    QString open_, other_;

    TFindWindow* Find(const QString& query) {
        TFindWindow* window = TFindWindow::Instance(*context_, true);
        window->SetQuery(query);
        if (!QTest::qWaitFor([window] { return !window->Searching(); }, 5000)) qFatal("find hangs");
        return window;
    }

    // tembroline-cli find over the same two catalogues, the catalogue column
    // cut to its file name as the window shows it.
    QStringList CliRows(const QString& query, int* exitCode) {
        QProcess cli;
        cli.start(qEnvironmentVariable("TEMBROLINE_CLI"), {"find", query, open_, other_});
        cli.waitForFinished(10000);
        *exitCode = cli.exitCode();
        QStringList rows;
        for (const QString& line :
             QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            QStringList cells = line.split('\t');
            if (cells.size() > 3) cells[3] = cells[3].section('/', -1);
            rows << cells.join('\t');
        }
        return rows;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        open_ = dir_.filePath("open.cat");
        other_ = dir_.filePath("other.cat");
        TDatentraegerList first;
        AddSampleDisc(first, "Music",
                      FieldEntries({"0|1|Albums", "1|1|Rock", "2|0|Song.MP3|4000|20030115",
                                    "2|0|live.flac|700000|20030620", "1|0|cover.jpg|80|20021231",
                                    "0|0|README|1|20051231"}));
        AddSampleDisc(first, "Photos",
                      FieldEntries({"0|1|Holiday 2003", "1|0|song of summer.jpg|900|20030801"}));
        QCOMPARE(first.Save(open_.toStdString()), 0);
        TDatentraegerList second;
        AddSampleDisc(
            second, "Backup",
            FieldEntries({"0|1|music", "1|0|old song.mp3|10241|20010101", "0|0|big.iso|716802|20040229"}));
        QCOMPARE(second.Save(other_.toStdString()), 0);
    }

    void init() {
        QVERIFY(OpenArea());
        recent_ = std::make_unique<RecentCatalogs>(dir_.filePath("recent").toStdString());
        QVERIFY(recent_->Add(other_.toStdString()));
        context_->SetRecent(recent_.get());
        QVERIFY(TCatalogWindow::OpenFile(*context_, open_.toStdString()));
    }

    void cleanup() {
        CloseArea();
        recent_.reset();
    }

    // The window finds what tembroline-cli finds over the same files, row for
    // row in the same order, and says how many and where.
    void windowHitsEqualCliHits() {
        if (qEnvironmentVariableIsEmpty("TEMBROLINE_CLI")) QSKIP("TEMBROLINE_CLI is not set");
        const char* const kQueries[] = {
            "song",        "*.mp3", "\"old song\"",    "ext:jpg,flac", "size:>700M",  "date:2003-01..2003-07",
            "disc:backup", "dir:",  "path:rock -live", "regex:^s.*g",  "nothing here"};
        for (const char* query : kQueries) {
            TFindWindow* window = Find(QString::fromUtf8(query));
            int exitCode = -1;
            QStringList cli = CliRows(QString::fromUtf8(query), &exitCode);
            QCOMPARE(WindowRows(*window->Model()), cli);
            QCOMPARE(exitCode, cli.isEmpty() ? 1 : 0);
            const QString found =
                cli.size() == 1 ? QStringLiteral("1 hit in ") : QStringLiteral("%1 hits in ").arg(cli.size());
            QVERIFY2(window->StatusText().startsWith(found), qPrintable(window->StatusText()));
        }
        TFindWindow* window = Find(QStringLiteral("song"));
        QCOMPARE(window->StatusText().section(' ', 0, 4), QStringLiteral("3 hits in 3 discs"));
        QCOMPARE(window->List()->accessibleName(), QStringLiteral("Find results"));
        QCOMPARE(window->findChild<QLabel*>()->accessibleName(), window->StatusText());
    }

    void malformedQueryShowsItsErrorAndFindsNothing() {
        TFindWindow* window = Find(QStringLiteral("song"));
        QVERIFY(window->Model()->rowCount() > 0);
        window = Find(QStringLiteral("song size:lots"));
        QCOMPARE(window->Model()->rowCount(), 0);
        QVERIFY2(window->StatusText().contains(QStringLiteral("is not a size")),
                 qPrintable(window->StatusText()));
        window = Find(QStringLiteral("regex:(x"));
        QVERIFY(window->StatusText().contains(QStringLiteral("is not valid")));
        window = Find(QString());
        QCOMPARE(window->Model()->rowCount(), 0);
        QCOMPARE(window->StatusText(), QString());
    }

    void openCataloguesOnlyLeavesTheRecentOnesOut() {
        TFindWindow* window = Find(QStringLiteral("song"));
        QCOMPARE(window->Model()->rowCount(), 3);
        window->OpenOnly()->setChecked(true);
        QVERIFY(QTest::qWaitFor([window] { return !window->Searching(); }, 5000));
        QCOMPARE(window->Model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            QCOMPARE(window->Model()->index(row, FindHitText::Catalogue).data().toString(),
                     QStringLiteral("open.cat"));
    }

    // A hit of the recent catalogue opens it, then its disc, with the folder
    // and the file selected; a hit of the open one reuses its window.
    void aHitOpensItsDiscWithTheFileSelected() {
        TFindWindow* window = Find(QStringLiteral("song"));
        const int rows = window->Model()->rowCount();
        QCOMPARE(window->Model()->index(rows - 1, 0).data().toString(), QStringLiteral("old song.mp3"));
        QVERIFY(!TCatalogWindow::FindOpen(*context_, other_.toStdString()));
        // Enter on the row, as the user presses it.
        window->List()->setFocus();
        window->List()->setCurrentIndex(window->Model()->index(rows - 1, 0));
        QTest::keyClick(window->List(), Qt::Key_Return);
        TCatalogWindow* opened = TCatalogWindow::FindOpen(*context_, other_.toStdString());
        QVERIFY(opened);
        TStructWindow* view = opened->OpenView(0);
        QVERIFY(view);
        QCOMPARE(view->StatusText(), std::string("/music/"));
        QModelIndex file = view->List()->currentIndex();
        QCOMPARE(file.sibling(file.row(), 0).data().toString(), QStringLiteral("old song.mp3"));
        QVERIFY(view->List()->selectionModel()->isRowSelected(file.row(), QModelIndex()));

        QVERIFY(window->ShowHit(0));
        TCatalogWindow* first = TCatalogWindow::FindOpen(*context_, open_.toStdString());
        TStructWindow* music = first->OpenView(0);
        QVERIFY(music);
        QCOMPARE(music->StatusText(), std::string("/Albums/Rock/"));
        QCOMPARE(music->List()->currentIndex().data().toString(), QStringLiteral("Song.MP3"));
        // A folder hit selects that folder.
        window = Find(QStringLiteral("dir: rock"));
        QVERIFY(window->ShowHit(0));
        QCOMPARE(music->StatusText(), std::string("/Albums/Rock/"));
    }

    // The rows of the catalogue search (lower-cased) open their disc too.
    void aSearchWindowRowOpensItsDisc() {
        TCatalogWindow* first = TCatalogWindow::FindOpen(*context_, open_.toStdString());
        auto* search =
            new TSearchWindow(*context_, first->Document().Catalog(), {"o", true, true}, open_.toStdString());
        QPointer<TCatalogWindow> guard(first);
        search->SetOpenHit([guard](const char* record) { guard->ShowSearchHit(record); });
        search->show();
        QVERIFY(QTest::qWaitFor([search] { return !search->Searching(); }, 5000));
        const struct {
            QString file, path;
            std::string status;
            QString selected;
        } kRows[] = {{"song.mp3", "/albums/rock", "/Albums/Rock/", "Song.MP3"},
                     {"", "/albums/rock", "/Albums/Rock/", ""},
                     {"song of summer.jpg", "/holiday 2003", "/Holiday 2003/", "song of summer.jpg"}};
        QAbstractItemModel* model = search->List()->model();
        for (const auto& want : kRows) {
            int row = 0;
            while (row < model->rowCount() && !(model->index(row, 1).data().toString() == want.file &&
                                                model->index(row, 2).data().toString() == want.path))
                ++row;
            QVERIFY2(row < model->rowCount(), qPrintable(want.file + want.path));
            context_->ChildArea()->setActiveSubWindow(search);
            search->List()->setFocus();
            search->List()->setCurrentIndex(model->index(row, 0));
            QTest::keyClick(search->List(), Qt::Key_Return);
            const int32_t slot = want.path == "/holiday 2003" ? 1 : 0;
            TStructWindow* view = first->OpenView(slot);
            QVERIFY(view);
            QCOMPARE(view->StatusText(), want.status);
            if (!want.selected.isEmpty())
                QCOMPARE(view->List()->currentIndex().data().toString(), want.selected);
        }
        QCOMPARE(prompter_.messages.size(), size_t(0));
        first->Document().Catalog().ReleaseDisc(1);
        first->ShowSearchHit("Photos\x01song of summer.jpg\x01/holiday 2003");
        QCOMPARE(prompter_.messages.size(), size_t(1));
    }

    void aHitOfARemovedDiscSaysSo() {
        TFindWindow* window = Find(QStringLiteral("summer"));
        QCOMPARE(window->Model()->rowCount(), 1);
        TCatalogWindow* first = TCatalogWindow::FindOpen(*context_, open_.toStdString());
        first->Document().Catalog().ReleaseDisc(1);
        prompter_.Clear();
        QVERIFY(!window->ShowHit(0));
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QVERIFY(QString::fromStdString(prompter_.messages[0].text).contains(QStringLiteral("has changed")));
        QVERIFY(!first->OpenView(1));
    }
};

TEMBROLINE_GUI_TEST_MAIN(FindWindowTest)
#include "find_window_test.moc"
