#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "tests/gui/gui_test_main.h"
#include "ui/qt/help_window.h"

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
