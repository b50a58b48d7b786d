#include "ui/qt/info_dialog.h"

#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"

class InfoDialogTest : public QObject {
    Q_OBJECT

private slots:
    void placementCentresAndSitsAQuarterDown_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("even") << QRect(0, 0, 640, 480) << QSize(372, 170) << QPoint(134, 77);
        QTest::newRow("odd remainders") << QRect(10, 40, 641, 483) << QSize(372, 170) << QPoint(144, 118);
        // Larger than the area: the divisions truncate toward zero.
        QTest::newRow("box larger") << QRect(100, 200, 100, 100) << QSize(105, 103) << QPoint(98, 200);
        QTest::newRow("much larger") << QRect(0, 0, 100, 100) << QSize(107, 109) << QPoint(-3, -2);
    }

    void placementCentresAndSitsAQuarterDown() {
        QFETCH(QRect, area);
        QFETCH(QSize, box);
        QFETCH(QPoint, expected);
        QCOMPARE(TInfoDialog::Placement(area, box), expected);
    }

    void boxIsThePictureAndComesUpOverItsParent() {
        QMdiArea parent;
        parent.resize(800, 600);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        TInfoDialog box(&parent);
        QVERIFY(!box.Picture().isNull());
        QCOMPARE(box.size(), box.Picture().deviceIndependentSize().toSize());
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(box.accessibleName(), QStringLiteral("About Tembroline"));
        auto* ok = box.findChild<QPushButton*>();
        QVERIFY(ok);
        QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
        box.show();
        QRect area(parent.mapToGlobal(QPoint(0, 0)), parent.size());
        QCOMPARE(box.pos(), TInfoDialog::Placement(area, box.size()));
    }

    void clickOrEnterClosesIt_data() {
        QTest::addColumn<bool>("click");
        QTest::newRow("click") << true;
        QTest::newRow("enter") << false;
    }

    void clickOrEnterClosesIt() {
        QFETCH(bool, click);
        QWidget parent;
        parent.resize(600, 400);
        parent.show();
        TInfoDialog box(&parent);
        ScriptedPrompter prompter;
        prompter.answerDialog = [click](QDialog& shown) {
            if (click)
                QTest::mouseClick(&shown, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
            else
                QTest::keyClick(&shown, Qt::Key_Return);
        };
        QCOMPARE(prompter.RunDialog(box), int(QDialog::Accepted));
    }
};

TEMBROLINE_GUI_TEST_MAIN(InfoDialogTest)
#include "info_dialog_test.moc"
