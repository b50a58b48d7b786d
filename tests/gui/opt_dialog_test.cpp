#include "render/qt/opt_dialog.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "label/sheet_settings.h"
#include "platform/message_box.h"
#include "platform/winstr.h"
#include "render/sheet_fields.h"
#include "settings/settings_store.h"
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
        if (std::strcmp(a.Text(SheetSettings::FieldAt(i)), b.Text(SheetSettings::FieldAt(i))) != 0)
            return false;
    return a.PrintFrame == b.PrintFrame && a.BookletTwoPages == b.BookletTwoPages;
}

}  // namespace

class OptDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void controlIdsAddressTheirFields();
    void showsTheRecord();
    void okNormalises_data();
    void okNormalises();
    void okWritesWhatTheCallerSaves();
    void okKeepsUnchangedFieldsAsRead();
    void cancelChangesNothing();
    void helpNormalisesAndOpensContext107();
    void controlsAreNamedAndReachedInLayoutOrder();
    void cancelledTestSheetKeepsDialogAndRecord();

private:
    QTemporaryDir config_;
};

void OptDialogTest::initTestCase() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

void OptDialogTest::controlIdsAddressTheirFields() {
    const std::pair<int, SheetField> cases[] = {
        {230, SheetField::BookletX},     {231, SheetField::BookletY},      {232, SheetField::InlayX},
        {233, SheetField::InlayY},       {234, SheetField::Inlay2X},       {235, SheetField::Inlay2Y},
        {236, SheetField::BookletWidth}, {237, SheetField::BookletHeight}, {238, SheetField::InlayWidth},
        {239, SheetField::InlayHeight},  {240, SheetField::SpineWidth}};
    for (const auto& [id, field] : cases) QCOMPARE(TOptDialog::FieldOfControl(id), std::optional(field));
    QVERIFY(!TOptDialog::FieldOfControl(229));
    QVERIFY(!TOptDialog::FieldOfControl(241));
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
        QCOMPARE(edit->text(), QString::fromLatin1(settings.Text(*TOptDialog::FieldOfControl(id))));
        QCOMPARE(edit->maxLength(), 32);  // room for any normalised value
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
    // Longer than five characters once normalised: held in full.
    QTest::newRow("offset -100") << 230 << "-100"
                                 << "-100.0";
    QTest::newRow("offset 12345,67") << 234 << "12345,67"
                                     << "12345.7";
    QTest::newRow("offset of 13 digits") << 232 << "-123456789012,34"
                                         << "-123456789012.3";
    // The longest a field can read (29 characters) gives the longest normalised text, 32 characters.
    const std::string longest(29, '9');
    QTest::newRow("offset of 29 digits")
        << 231 << QString::fromStdString(longest)
        << QString::fromStdString(FormatOneDecimal(ParseDecimalFloat(longest.c_str())));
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
    QCOMPARE(QString::fromLatin1(settings.Text(*TOptDialog::FieldOfControl(control))), stored);
    QCOMPARE(Control<QLineEdit>(dialog, control)->text(), stored);
    QVERIFY(stored.size() <= 32);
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
    SettingsStore store;
    QVERIFY(store.Load());
    QVERIFY(store.SaveSheet(settings));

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

// A field the user left alone keeps the text read from the settings when it is
// a number in range; a changed field, and one that is no number or out of
// range, takes one decimal.
void OptDialogTest::okKeepsUnchangedFieldsAsRead() {
    SheetSettings settings;
    std::strcpy(settings.Booklet_W, "118.75");
    std::strcpy(settings.BookletX, "17.25");
    std::strcpy(settings.Inlay_H, "130");
    std::strcpy(settings.InlayY, "abc");
    ScriptedPrompter prompter;
    AppContext context(prompter);
    TOptDialog dialog(context, nullptr, settings);
    Type(dialog, 231, QStringLiteral("36.04"));
    Type(dialog, 237, QStringLiteral("119.25"));
    dialog.accept();
    const std::pair<const char*, const char*> expected[] = {
        {settings.Booklet_W, "118.75"}, {settings.BookletX, "17.25"}, {settings.Inlay_H, "120.0"},
        {settings.InlayY, "0.0"},       {settings.BookletY, "36.0"},  {settings.Booklet_H, "119.3"},
        {settings.Inlay_W, "151.0"}};
    for (const auto& [field, text] : expected) QCOMPARE(std::string(field), std::string(text));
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
    dialog.NormalizeSheetFields();  // as a test sheet or Help would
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

// Every control is named after its label; Tab walks the left column, the
// right column, the check boxes and the buttons; Alt and a label's letter
// reach its field.
void OptDialogTest::controlsAreNamedAndReachedInLayoutOrder() {
    SheetSettings settings;
    ScriptedPrompter prompter;
    AppContext context(prompter);
    TOptDialog dialog(context, nullptr, settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    const std::vector<std::pair<int, QString>> chain = {
        {236, "Booklet width (mm)"},
        {237, "Booklet height (mm)"},
        {238, "Inlay width (mm)"},
        {239, "Inlay height (mm)"},
        {240, "Inlay border width (mm)"},
        {230, "Booklet offset X (mm)"},
        {231, "Booklet offset Y (mm)"},
        {232, "Inlay offset 1 X (mm)"},
        {233, "Inlay offset 1 Y (mm)"},
        {234, "Inlay offset 2 X (mm)"},
        {235, "Inlay offset 2 Y (mm)"},
        {250, "Print frame"},
        {251, "Double sided booklet (landscape)"},
        {210, "Print test booklet"},
        {211, "Print test inlay 1"},
        {212, "Print test inlay 2"},
    };
    Control<QWidget>(dialog, 236)->setFocus();
    for (const auto& [id, name] : chain) {
        QWidget* control = Control<QWidget>(dialog, id);
        QCOMPARE(QApplication::focusWidget(), control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QTest::keyClick(control, Qt::Key_Tab);
    }
    // Then the OK, Cancel and Help row, before the chain starts again.
    QStringList rest;
    for (int i = 0; i < 3; ++i) {
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(button);
        rest << button->objectName();
        QTest::keyClick(button, Qt::Key_Tab);
    }
    rest.sort();
    QCOMPARE(rest, (QStringList{"ctl1", "ctl2", "ctl9"}));
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(dialog, 236));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(Control<QWidget>(dialog, 238))->text(QAccessible::Description),
        QStringLiteral("(148.0 mm - 154.0 mm)"));

    const std::vector<std::pair<Qt::Key, int>> mnemonics = {
        {Qt::Key_W, 236}, {Qt::Key_E, 237}, {Qt::Key_D, 238}, {Qt::Key_G, 239},
        {Qt::Key_B, 240}, {Qt::Key_X, 230}, {Qt::Key_Y, 231}, {Qt::Key_1, 232},
        {Qt::Key_I, 233}, {Qt::Key_2, 234}, {Qt::Key_N, 235},
    };
    for (const auto& [key, id] : mnemonics) {
        QTest::keyClick(&dialog, key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>(dialog, id));
    }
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
