#include "catalog/qt/struct_window.h"

#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTextDocument>
#include <QTreeView>
#include <QtTest>

#include "catalog/datentraeger_data.h"
#include "catalog/entry_list.h"
#include "tests/gui/child_area_test.h"
#include "tests/gui/dialog_test_support.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/command_ids.h"

namespace {

std::string File(int depth, const char* name, const char* kb, const char* attributes = "A") {
    return std::to_string(depth) +
           "\x01"
           "0\x01" +
           name + "\x01" + kb +
           "\x01"
           "20240315\x01"
           "101500\x01" +
           attributes;
}

SDatentraegerData Disc() {
    SDatentraegerData disc;
    disc.SetName("Backup");
    auto entries = std::make_shared<EntryList>();
    entries->Add(
        "0\x01"
        "1\x01"
        "data");
    entries->Add(
        "1\x01"
        "1\x01"
        "images");
    entries->Add(File(2, "photo.jpg", "300"));
    entries->Add(File(1, "data.bin", "10"));
    entries->Add(
        "0\x01"
        "1\x01"
        "Docs");
    entries->Add(File(0, "big.iso", "10"));
    entries->Add(File(0, "small.txt", "9", "R"));
    entries->Add(File(0, "Zeta.dat", "2147483649"));  // over 2 TB
    disc.Entries = entries;
    return disc;
}

QStringList Column(const QAbstractItemModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, column), Qt::DisplayRole).toString();
    return texts;
}

void SendMouse(QWidget* widget, QEvent::Type type, int x) {
    QPointF at(x, 20);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

class StructWindowTest : public ChildAreaTest {
    Q_OBJECT

private:
    int closed_ = 0;

    TStructWindow* Open(const SDatentraegerData& disc) {
        auto* window = new TStructWindow(*context_, disc, "/home/me/discs.cat", [this] { ++closed_; });
        window->show();
        area_->setActiveSubWindow(window);
        return window;
    }

    void Select(TStructWindow* window, const QModelIndex& index) { window->Tree()->setCurrentIndex(index); }

private slots:
    void init() {
        closed_ = 0;
        QVERIFY(OpenArea());
    }

    void cleanup() { CloseArea(); }

    void treeShowsTheDiscAndItsFolders() {
        TStructWindow* window = Open(Disc());
        QCOMPARE(window->windowTitle(), QStringLiteral("Backup (/home/me/discs.cat)"));
        QAbstractItemModel* tree = window->Tree()->model();
        QCOMPARE(tree->rowCount(), 1);
        QModelIndex disc = tree->index(0, 0);
        QCOMPARE(disc.data().toString(), QStringLiteral("Backup"));
        QVERIFY(window->Tree()->isExpanded(disc));
        QCOMPARE(tree->rowCount(disc), 2);
        QCOMPARE(tree->index(0, 0, disc).data().toString(), QStringLiteral("data"));
        QCOMPARE(tree->index(1, 0, disc).data().toString(), QStringLiteral("Docs"));
        QVERIFY(!disc.data(Qt::DecorationRole).value<QIcon>().isNull());
        QModelIndex images = tree->index(0, 0, tree->index(0, 0, disc));
        QCOMPARE(images.data().toString(), QStringLiteral("images"));
        QCOMPARE(tree->parent(images), tree->index(0, 0, disc));
        QCOMPARE(window->Tree(), Control<QTreeView>(*window, 222));
        QCOMPARE(window->List(), Control<QTreeView>(*window, 221));
        QVERIFY(!window->Tree()->accessibleName().isEmpty());
        QVERIFY(!window->List()->accessibleName().isEmpty());
        // Column widths from the list's width when the window is first shown.
        const int w = window->List()->width() - 2 * window->List()->frameWidth();
        QVERIFY(w > 200);
        QCOMPARE(window->List()->columnWidth(0), 4 * w / 10);
        QCOMPARE(window->List()->columnWidth(1), 2 * w / 10);
        QCOMPARE(window->List()->columnWidth(2), 2 * w / 10);
    }

    // Names in any script show as they are, in the tree, the list and the caption.
    void namesInAnyScriptShowAsTheyAre() {
        SDatentraegerData disc;
        disc.SetName("Диск 日本 😀");
        auto entries = std::make_shared<EntryList>();
        entries->AddFields("0", "1", "Музыка");
        entries->Add(File(1, "Кино - Группа крови.mp3", "5"));
        entries->Add(File(1, "family 👨‍👩‍👧 👍🏽.png", "1"));
        entries->Add(File(1, "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xE2\x80\x8F.txt", "1"));
        disc.Entries = entries;
        TStructWindow* window = Open(disc);
        QCOMPARE(window->windowTitle(), QString::fromUtf8("Диск 日本 😀 (/home/me/discs.cat)"));
        QAbstractItemModel* tree = window->Tree()->model();
        const QModelIndex root = tree->index(0, 0);
        QCOMPARE(root.data().toString(), QString::fromUtf8("Диск 日本 😀"));
        const QModelIndex folder = tree->index(0, 0, root);
        QCOMPARE(folder.data().toString(), QString::fromUtf8("Музыка"));
        Select(window, folder);
        QCOMPARE(Column(*window->List()->model(), 0),
                 (QStringList{QString::fromUtf8("family 👨‍👩‍👧 👍🏽.png"),
                              QString::fromUtf8("Кино - Группа крови.mp3"),
                              QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xE2\x80\x8F.txt")}));
    }

    // The file columns follow the pane's width (a larger window, the
    // splitter) until the user sizes one of them.
    void fileColumnsFollowThePaneWidth() {
        TStructWindow* window = Open(Disc());
        QTreeView* list = window->List();
        auto shares = [list] {
            const int w = list->width() - 2 * list->frameWidth();
            return std::vector<int>{4 * w / 10, 2 * w / 10, 2 * w / 10};
        };
        auto widths = [list] {
            return std::vector<int>{list->columnWidth(0), list->columnWidth(1), list->columnWidth(2)};
        };
        const int before = list->width();
        window->resize(window->width() + 300, window->height());
        QTRY_VERIFY(list->width() > before);
        QCOMPARE(widths(), shares());
        window->resize(window->width() - 400, window->height());
        QTRY_VERIFY(list->width() < before);
        QCOMPARE(widths(), shares());

        // The user drags the edge of the second column.
        QHeaderView* header = list->header();
        const int edge = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
        const int y = header->height() / 2;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
        QMouseEvent move(QEvent::MouseMove, QPointF(edge - 20, y),
                         header->viewport()->mapToGlobal(QPointF(edge - 20, y)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &move);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge - 20, y));
        const int dragged = list->columnWidth(1);
        QVERIFY(dragged < shares()[1]);
        window->resize(window->width() + 200, window->height());
        QTRY_VERIFY(list->width() >= before);
        QCOMPARE(list->columnWidth(1), dragged);
    }

    // A folder's tool tip (for names cut by a narrow tree) shows the name as
    // it is, also one that looks like markup, with its blanks.
    void folderToolTipShowsTheNameAsItIs() {
        SDatentraegerData disc = Disc();
        const char* name = "<s>old</s> &amp;  two";
        disc.Entries->Add((std::string("0\x01") + "1\x01" + name).c_str());
        TStructWindow* window = Open(disc);
        QAbstractItemModel* tree = window->Tree()->model();
        const QModelIndex root = tree->index(0, 0);
        QModelIndex folder;
        for (int row = 0; row < tree->rowCount(root); ++row)
            if (tree->index(row, 0, root).data().toString() == QLatin1String(name))
                folder = tree->index(row, 0, root);
        QVERIFY(folder.isValid());
        const QString tip = folder.data(Qt::ToolTipRole).toString();
        // As QToolTip shows it: markup when it looks like markup, else the text.
        QTextDocument shown;
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        QCOMPARE(shown.toPlainText(), QLatin1String(name));
    }

    void discNodeListsTheTopFolderAndShowsSlash() {
        TStructWindow* window = Open(Disc());
        QAbstractItemModel* tree = window->Tree()->model();
        QAbstractItemModel* list = window->List()->model();
        Select(window, tree->index(0, 0));
        QCOMPARE(Column(*list, 0), (QStringList{"big.iso", "small.txt", "Zeta.dat"}));
        QCOMPARE(Column(*list, 1), (QStringList{"10KB", "9KB", "2147483649KB"}));
        QCOMPARE(Column(*list, 2), (QStringList{"15.03.2024", "15.03.2024", "15.03.2024"}));
        QCOMPARE(Column(*list, 3), (QStringList{"A", "R", "A"}));
        QCOMPARE(list->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Filename"));
        QCOMPARE(list->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Attributes"));
        QCOMPARE(list->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
                 Qt::AlignRight);
        QCOMPARE(frame_->bar.currentMessage(), QStringLiteral("/"));

        QModelIndex images = tree->index(0, 0, tree->index(0, 0, tree->index(0, 0)));
        Select(window, images);
        QCOMPARE(Column(*list, 0), (QStringList{"photo.jpg"}));
        QCOMPARE(frame_->bar.currentMessage(), QStringLiteral("/data/images/"));
        // A folder with no files of its own.
        Select(window, tree->index(1, 0, tree->index(0, 0)));
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(window->StatusText(), std::string("/Docs/"));
    }

    void sizeColumnSortsByNumber() {
        TStructWindow* window = Open(Disc());
        Select(window, window->Tree()->model()->index(0, 0));
        QHeaderView* header = window->List()->header();
        QAbstractItemModel* list = window->List()->model();
        auto clickSize = [&] {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        };
        clickSize();
        QCOMPARE(Column(*list, 1), (QStringList{"9KB", "10KB", "2147483649KB"}));
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        clickSize();
        QCOMPARE(Column(*list, 1), (QStringList{"2147483649KB", "10KB", "9KB"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Name keeps its own direction, ascending.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(5, header->height() / 2));
        QCOMPARE(Column(*list, 0), (QStringList{"big.iso", "small.txt", "Zeta.dat"}));
    }

    void splitterKeepsItsLimitsAndShare() {
        TStructWindow* window = Open(Disc());
        window->resize(800, 500);
        QWidget* client = window->widget();
        const int width = client->width();
        const int tree = window->Tree()->width();
        QCOMPARE(tree, static_cast<int>(static_cast<float>(width) * 0.3f));
        QCOMPARE(window->List()->x(), tree + 4);
        QCOMPARE(window->List()->x() + window->List()->width(), width);

        // Pressing beside the bar starts nothing.
        SendMouse(client, QEvent::MouseButtonPress, tree + 6);
        SendMouse(client, QEvent::MouseMove, 200);
        QCOMPARE(window->Tree()->width(), tree);
        SendMouse(client, QEvent::MouseButtonRelease, 200);

        SendMouse(client, QEvent::MouseButtonPress, tree + 2);
        for (int x : {30, 10, width - 30, width - 5}) {
            SendMouse(client, QEvent::MouseMove, x);
            QCOMPARE(window->Tree()->width(), tree);
        }
        SendMouse(client, QEvent::MouseMove, 31);
        QCOMPARE(window->Tree()->width(), 29);
        SendMouse(client, QEvent::MouseMove, width - 31);
        QCOMPARE(window->List()->width(), 29);
        SendMouse(client, QEvent::MouseMove, 302);
        SendMouse(client, QEvent::MouseButtonRelease, 302);
        QCOMPARE(window->Tree()->width(), 300);
        QCOMPARE(window->List()->x(), 304);
        SendMouse(client, QEvent::MouseMove, 400);
        QCOMPARE(window->Tree()->width(), 300);

        // The tree keeps its share of the width.
        const float share = window->Splitter().Ratio();
        window->resize(1000, 500);
        QCOMPARE(window->Tree()->width(), static_cast<int>(static_cast<float>(client->width()) * share));
        QCOMPARE(window->List()->x() + window->List()->width(), client->width());
    }

    void renameRebuildsTreeAndKeepsRows() {
        SDatentraegerData disc = Disc();
        TStructWindow* window = Open(disc);
        Select(window, window->Tree()->model()->index(0, 0));
        disc.SetName("Renamed");
        window->SetDisc(disc);
        QCOMPARE(window->windowTitle(), QStringLiteral("Renamed (/home/me/discs.cat)"));
        QCOMPARE(window->Tree()->model()->index(0, 0).data().toString(), QStringLiteral("Renamed"));
        QVERIFY(window->Tree()->isExpanded(window->Tree()->model()->index(0, 0)));
        QCOMPARE(window->List()->model()->rowCount(), 3);
    }

    void commandsHelpAndClose() {
        TStructWindow* window = Open(Disc());
        QCOMPARE(window->QueryCommand(CommandId::Booklet), CommandState::Enabled);
        QCOMPARE(window->QueryCommand(CommandId::Inlay), CommandState::Enabled);
        QVERIFY(window->ExecuteCommand(CommandId::Booklet));
        QVERIFY(window->ExecuteCommand(CommandId::Inlay));
        QCOMPARE(area_->subWindowList().size(), 1);
        QVERIFY(prompter_.messages.empty());
        QVERIFY(window->ExecuteCommand(CommandId::Help));
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(prompter_.helpContexts, (std::vector<int>{102, 102}));

        QPointer<TStructWindow> alive(window);
        QVERIFY(window->close());
        QCOMPARE(closed_, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive.isNull());
        QCOMPARE(closed_, 1);
    }

    void discWithoutEntriesShowsOnlyItsNode() {
        SDatentraegerData disc;
        disc.SetName("Empty");
        TStructWindow* window = Open(disc);
        QAbstractItemModel* tree = window->Tree()->model();
        QCOMPARE(tree->rowCount(), 1);
        QCOMPARE(tree->rowCount(tree->index(0, 0)), 0);
        Select(window, tree->index(0, 0));
        QCOMPARE(window->List()->model()->rowCount(), 0);
        QCOMPARE(frame_->bar.currentMessage(), QStringLiteral("/"));
    }
};

TEMBROLINE_GUI_TEST_MAIN(StructWindowTest)
#include "struct_window_test.moc"
