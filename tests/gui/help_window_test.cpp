#include "ui/qt/help_window.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

#include "tests/gui/gui_test_main.h"

namespace {

// A click as the window system delivers it, so that modality applies.
void ClickAsTheUserWould(QWidget* button) {
    QWidget* window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(window, button->rect().center()));
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void contextsOpenTheirTopicsOrTheContents() {
        QCOMPARE(THelpWindow::TopicUrl(0), QUrl("qrc:/resources/help/contents.html"));
        QCOMPARE(THelpWindow::TopicUrl(107), QUrl("qrc:/resources/help/topic_107.html"));
        QCOMPARE(THelpWindow::TopicUrl(999), QUrl("qrc:/resources/help/contents.html"));
    }

    void besideTheOwnerWindow_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        const QSize help(400, 300);
        // The screen is 1000 x 700 at (0, 0); the gap is 8 pixels.
        QTest::newRow("room on the right") << QRect(100, 50, 300, 200) << help << QRect(408, 50, 400, 300);
        QTest::newRow("room on the left only")
            << QRect(600, 50, 300, 200) << help << QRect(192, 50, 400, 300);
        QTest::newRow("narrowed to the wider side")
            << QRect(300, 50, 300, 200) << help << QRect(608, 50, 392, 300);
        QTest::newRow("no room: against the wider edge")
            << QRect(100, 50, 700, 200) << help << QRect(600, 50, 400, 300);
        QTest::newRow("kept on the screen vertically")
            << QRect(100, 600, 300, 80) << help << QRect(408, 400, 400, 300);
        QTest::newRow("owner off the top") << QRect(100, -40, 300, 200) << help << QRect(408, 0, 400, 300);
    }

    void besideTheOwnerWindow() {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        QCOMPARE(THelpWindow::BesideGeometry(owner, size, QRect(0, 0, 1000, 700)), expected);
    }

    // Help for a dialog stands beside it, not over it; Escape closes help.
    void helpStandsBesideTheDialogAndEscapeClosesIt() {
        QDialog dialog;
        dialog.setGeometry(20, 20, 200, 150);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* help = new THelpWindow;
        help->ShowFor(&dialog, 107);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY2(!help->frameGeometry().intersects(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("help at %1,%2").arg(help->x()).arg(help->y())));
        QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));
        QTest::keyClick(help->Browser(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(dialog.isVisible());
    }

    // Help asked for from a modal dialog must be usable while the dialog is
    // up, also when the help window was opened before from the main window,
    // and it stays open when the dialog ends.
    void helpFromAModalDialogTakesInput() {
        QWidget frame;
        frame.resize(640, 480);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QPointer<THelpWindow> help = new THelpWindow;
        help->ShowFor(&frame, 0);
        QVERIFY(QTest::qWaitForWindowExposed(help));

        {
            QDialog dialog(&frame);
            dialog.setModal(true);
            dialog.resize(300, 200);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            help->ShowFor(&dialog, 107);
            QVERIFY(QTest::qWaitForWindowExposed(help));
            QCOMPARE(help->parentWidget(), &dialog);
            QCOMPARE(help->Browser()->source(), THelpWindow::TopicUrl(107));

            QPushButton* contents = help->findChild<QPushButton*>();
            QVERIFY(contents);
            ClickAsTheUserWould(contents);
            QCOMPARE(help->Browser()->source(), THelpWindow::TopicUrl(0));
            dialog.accept();
        }

        QVERIFY(help);
        QVERIFY(help->isVisible());
        help->ShowTopic(107);
        QPushButton* contents = help->findChild<QPushButton*>();
        ClickAsTheUserWould(contents);
        QCOMPARE(help->Browser()->source(), THelpWindow::TopicUrl(0));
    }
};

TEMBROLINE_GUI_TEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
