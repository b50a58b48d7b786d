#include <cstring>
#include <string>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/message_box.h"
#include "render/qt/opt_dialog.h"
#include "render/sheet_settings.h"
#include "tests/gui/dialog_test_support.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"

namespace {

void Type(QWidget& dialog, int id, const QString& text) {
    auto* edit = Control<QLineEdit>(dialog, id);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

bool SameSettings(const SheetSettings& a, const SheetSettings& b) {
    for (int i = 0; i < SheetSettings::kTextCount; ++i)
        if (std::strcmp(a.Text(i), b.Text(i)) != 0) return false;
    return a.PrintFrame == b.PrintFrame && a.BookletTwoPages == b.BookletTwoPages;
}

}  // namespace

class OptDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheRecord();
    void okNormalises_data();
    void okNormalises();
    void okWritesWhatTheCallerSaves();
    void cancelChangesNothing();
    void helpNormalisesAndOpensContext107();
    void cancelledTestSheetKeepsDialogAndRecord();

private:
    QTemporaryDir config_;
};

void OptDialogTest::initTestCase() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

void OptDialogTest::showsTheRecord() {
    SheetSettings settings;
    std::strcpy(settings.InlayEdge_W, "6.5");
    settings.PrintFrame = 1;
    settings.BookletTwoPages = 0;
    ScriptedPrompter prompter;
    AppContext context(prompter);
    TOptDialog dialog(context, nullptr, settings);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties"));
    for (int id = 230; id <= 240; ++id) {
        auto* edit = Control<QLineEdit>(dialog, id);
        QCOMPARE(edit->text(), QString::fromLatin1(settings.TextByControl(id)));
        QCOMPARE(edit->maxLength(), 5);
    }
    QCOMPARE(Control<QLineEdit>(dialog, 240)->text(), QStringLiteral("6.5"));
    QVERIFY(Control<QCheckBox>(dialog, 250)->isChecked());
    QVERIFY(!Control<QCheckBox>(dialog, 251)->isChecked());
}

void OptDialogTest::okNormalises_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("comma") << 236 << "118,7"
                           << "118.7";
    QTest::newRow("above the inlay width") << 238 << "200"
                                           << "154.0";
    QTest::newRow("letters become the minimum") << 238 << "abc"
                                                << "148.0";
    QTest::newRow("below the border width") << 240 << "5"
                                            << "6.0";
    QTest::newRow("on the bound") << 237 << "122"
                                  << "122.0";
    QTest::newRow("negative offset") << 230 << "-5"
                                     << "-5.0";
    QTest::newRow("offset letters") << 233 << "x"
                                    << "0.0";
    QTest::newRow("offset rounds") << 235 << "1.26"
                                   << "1.3";
}

void OptDialogTest::okNormalises() {
    QFETCH(int, control);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    SheetSettings settings;
    ScriptedPrompter prompter;
    AppContext context(prompter);
    TOptDialog dialog(context, nullptr, settings);
    Type(dialog, control, typed);
    Control<QPushButton>(dialog, 1)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromLatin1(settings.TextByControl(control)), stored);
    QCOMPARE(Control<QLineEdit>(dialog, control)->text(), stored);
}

void OptDialogTest::okWritesWhatTheCallerSaves() {
    SheetSettings settings;
    ScriptedPrompter prompter;
    AppContext context(prompter);
    TOptDialog dialog(context, nullptr, settings);
    Type(dialog, 236, QStringLiteral("119,2"));
    Type(dialog, 231, QStringLiteral("36"));
    Control<QCheckBox>(dialog, 251)->setChecked(false);
    Control<QCheckBox>(dialog, 250)->setChecked(true);
    Control<QPushButton>(dialog, 1)->click();
    QCOMPARE(settings.BookletTwoPages, 0);
    QCOMPARE(settings.PrintFrame, 1);
    QVERIFY(settings.Save());

    QFile file(config_.filePath(QStringLiteral("tembroline/ZINDO.INI")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines =
        QString::fromLatin1(file.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{"[ZINDO]", "BookletX=17.0", "BookletY=36.0", "InlayX=24.0", "InlayY=9.0",
                                 "Inlay2X=24.0", "Inlay2Y=147.0", "Booklet_W=119.2", "Booklet_H=120.0",
                                 "Inlay_W=151.0", "Inlay_H=117.5", "InlayEdge_W=7.0", "PrintFrame=1",
                                 "BookletTwoPages=0"}));

    // Ticking "Double sided booklet" on again sets its flag and leaves "Print frame" as its box says.
    TOptDialog again(context, nullptr, settings);
    Control<QCheckBox>(again, 251)->setChecked(true);
    again.accept();
    QCOMPARE(settings.BookletTwoPages, 1);
    QCOMPARE(settings.PrintFrame, 1);
}

void OptDialogTest::cancelChangesNothing() {
    SheetSettings settings;
    const SheetSettings before = settings;
    ScriptedPrompter prompter;
    AppContext context(prompter);
    TOptDialog dialog(context, nullptr, settings);
    Type(dialog, 238, QStringLiteral("200"));
    Type(dialog, 230, QStringLiteral("1,5"));
    Control<QCheckBox>(dialog, 250)->setChecked(true);
    dialog.NormaliseSheetFields();  // as a test sheet or Help would
    Control<QPushButton>(dialog, 2)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(SameSettings(settings, before));
}

void OptDialogTest::helpNormalisesAndOpensContext107() {
    SheetSettings settings;
    ScriptedPrompter prompter;
    AppContext context(prompter);
    TOptDialog dialog(context, nullptr, settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Type(dialog, 239, QStringLiteral("99"));
    Control<QPushButton>(dialog, 9)->click();
    QTest::keyClick(Control<QLineEdit>(dialog, 230), Qt::Key_F1);
    QCOMPARE(prompter.helpContexts, (std::vector<int>{107, 107}));
    QCOMPARE(prompter.helpRequesters, (std::vector<QWidget*>{&dialog, &dialog}));
    QCOMPARE(Control<QLineEdit>(dialog, 239)->text(), QStringLiteral("116.0"));
    QCOMPARE(std::string(settings.Inlay_H), std::string("117.5"));
    QVERIFY(dialog.isVisible());
}

void OptDialogTest::cancelledTestSheetKeepsDialogAndRecord() {
    SheetSettings settings;
    const SheetSettings before = settings;
    ScriptedPrompter prompter;
    AppContext context(prompter);
    QPrinter& printer = context.Printer();
    printer.setPageOrientation(QPageLayout::Portrait);
    TOptDialog dialog(context, nullptr, settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Type(dialog, 232, QStringLiteral("25,57"));

    prompter.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
    Control<QPushButton>(dialog, 211)->click();  // inlay: portrait, nothing to ask
    Control<QPushButton>(dialog, 210)->click();  // double-sided booklet: landscape advised, declined

    QCOMPARE(prompter.printDialogRanges.size(), size_t(2));  // both cancelled by the script's default
    QCOMPARE(prompter.messages.size(), size_t(1));
    QVERIFY(prompter.messages[0].text.find("'landscape'") != std::string::npos);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Control<QLineEdit>(dialog, 232)->text(), QStringLiteral("25.6"));
    QVERIFY(SameSettings(settings, before));
}

TEMBROLINE_GUI_TEST_MAIN(OptDialogTest)
#include "opt_dialog_test.moc"
