#include "label/qt/default_dialog.h"

#include <cstring>
#include <functional>
#include <string>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "label/font_height.h"
#include "label/qt/bitmap_button.h"
#include "label/qt/font_chooser.h"
#include "label/st_fonts.h"
#include "label/st_print_default.h"
#include "platform/system_colors.h"
#include "resources/string_table.h"
#include "settings/settings_store.h"
#include "tests/gui/dialog_test_support.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"

namespace {

STPrintDefault Format(LabelKind kind) {
    STPrintDefault format;
    std::strcpy(format.Titel, "Backup");
    std::strcpy(format.Schriftgrad, "8");
    std::strcpy(format.Spalten, "3");
    std::strcpy(format.Dateien, "*.*");
    std::strcpy(format.Tiefe, "3");
    format.Linien = 0;
    format.Loaded = 1;
    format.Kind = KindCode(kind);
    return format;
}

STFonts Fonts(LabelKind kind) {
    SettingsStore store;  // an empty settings folder gives the stored defaults
    store.Load();
    const LabelDefaults defaults = store.Defaults();
    return defaults.Fonts(kind);
}

ScriptedPrompter& TestPrompter() {
    static ScriptedPrompter prompter;
    return prompter;
}

AppContext& TestContext() {
    static AppContext context(TestPrompter());
    return context;
}

// Answers the font chooser for one test and cancels it again afterwards.
struct ScriptedChooser {
    explicit ScriptedChooser(std::function<bool(TFontChooser&)> script) {
        TestPrompter().answerDialog = ScriptedPrompter::Confirm<TFontChooser>(std::move(script));
    }
    ~ScriptedChooser() { TestPrompter().answerDialog = nullptr; }
};

}  // namespace

class DefaultDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openingShowsTheRecord();
    void storedTextSelection_data();
    void storedTextSelection();
    void okCutsAndTakesTypedTexts();
    void structureFontTakesTypedSizeEvenWhenCancelled();
    void structureFontConfirmedWritesPointsBack();
    void confirmedTitleFontSurvivesCancelButNotInTheFile();
    void helpOpensContext107();
    void typedTextsAreTakenAsTyped_data();
    void typedTextsAreTakenAsTyped();
    void fontButtonsAreNamedAndEnterOpensTheChooser();
    void everyControlHasANameAndTheTabOrderFollowsTheLayout();

private:
    QTemporaryDir config_;
};

void DefaultDialogTest::initTestCase() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

void DefaultDialogTest::openingShowsTheRecord() {
    for (LabelKind kind : {LabelKind::Booklet, LabelKind::Inlay}) {
        STPrintDefault format = Format(kind);
        STFonts fonts = Fonts(kind);
        TDefaultDialog dialog(TestContext(), nullptr, kind, &fonts, format);
        QCOMPARE(dialog.windowTitle(),
                 QString::fromLatin1(ResourceString(kind == LabelKind::Booklet ? 457 : 458)));
        QCOMPARE(Control<QLineEdit>(dialog, 230)->text(), QStringLiteral("Backup"));

        auto* filter = Control<QComboBox>(dialog, 243);
        QStringList entries;
        for (int i = 0; i < filter->count(); ++i) entries << filter->itemText(i);
        QCOMPARE(entries, (QStringList{"*.*", "*.exe", "*.txt;*.doc", "<directories only>"}));
        QVERIFY(!Control<QComboBox>(dialog, 244)->isEditable());

        // "Lines" opens as stored, and OK stores what the box shows.
        auto* lines = Control<QCheckBox>(dialog, 250);
        QVERIFY(!lines->isChecked());
        dialog.accept();
        QCOMPARE(format.Linien, 0);

        TDefaultDialog again(TestContext(), nullptr, kind, &fonts, format);
        Control<QCheckBox>(again, 250)->setChecked(true);
        again.accept();
        QCOMPARE(format.Linien, 1);
        TDefaultDialog third(TestContext(), nullptr, kind, &fonts, format);
        QVERIFY(Control<QCheckBox>(third, 250)->isChecked());
    }
}

void DefaultDialogTest::storedTextSelection_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("index");

    QTest::newRow("levels 1 is not 10") << 244 << "1"
                                        << "1" << 0;
    QTest::newRow("levels 10") << 244 << "10"
                               << "10" << 9;
    QTest::newRow("levels 11 unknown") << 244 << "11"
                                       << "" << -1;
    QTest::newRow("columns 7 shown as typed") << 242 << "7"
                                              << "7" << -1;
    QTest::newRow("columns 6") << 242 << "6"
                               << "6" << 5;
    QTest::newRow("filter begins an entry") << 243 << "*.txt"
                                            << "*.txt" << -1;
    QTest::newRow("filter in no entry shown as typed") << 243 << "*.pdf"
                                                       << "*.pdf" << -1;
    QTest::newRow("filter in another case") << 243 << "<DIRECTORIES"
                                            << "<DIRECTORIES" << -1;
    QTest::newRow("filter equal to an entry") << 243 << "*.txt;*.doc"
                                              << "*.txt;*.doc" << 2;
    QTest::newRow("filter empty") << 243 << ""
                                  << "" << -1;
    QTest::newRow("font size 1 is not 10") << 241 << "1"
                                           << "1" << -1;
    QTest::newRow("font size 10") << 241 << "10"
                                  << "10" << 6;
    QTest::newRow("font size outside the list") << 241 << "14"
                                                << "14" << -1;
}

void DefaultDialogTest::storedTextSelection() {
    QFETCH(int, control);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, index);

    STPrintDefault format = Format(LabelKind::Booklet);
    const std::string text = stored.toStdString();
    char* field = control == 241   ? format.Schriftgrad
                  : control == 242 ? format.Spalten
                  : control == 243 ? format.Dateien
                                   : format.Tiefe;
    std::strcpy(field, text.c_str());
    STFonts fonts = Fonts(LabelKind::Booklet);
    TDefaultDialog dialog(TestContext(), nullptr, LabelKind::Booklet, &fonts, format);
    auto* box = Control<QComboBox>(dialog, control);
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(box->currentText(), shown);
    if (box->lineEdit()) QVERIFY(!box->lineEdit()->hasSelectedText());

    // OK stores what the box shows, so opening and confirming changes nothing.
    dialog.accept();
    QCOMPARE(QString::fromLatin1(field), shown);
}

void DefaultDialogTest::okCutsAndTakesTypedTexts() {
    STPrintDefault format = Format(LabelKind::Inlay);
    STFonts fonts = Fonts(LabelKind::Inlay);
    TDefaultDialog dialog(TestContext(), nullptr, LabelKind::Inlay, &fonts, format);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QString longTitle(250, QLatin1Char('x'));
    Control<QLineEdit>(dialog, 230)->setText(longTitle);
    Control<QLineEdit>(dialog, 231)->setText(QStringLiteral("Spine"));
    Control<QLineEdit>(dialog, 232)->setText(QStringLiteral("Gr\u00FC\u00DFe"));
    auto* filter = Control<QComboBox>(dialog, 243);
    filter->lineEdit()->clear();
    QTest::keyClicks(filter->lineEdit(), QStringLiteral("*.pdf;*.ps;*.eps;*.svg;*.tif;*.png;*.jpg"));
    auto* fontSize = Control<QComboBox>(dialog, 241);
    fontSize->lineEdit()->clear();
    QTest::keyClicks(fontSize->lineEdit(), QStringLiteral("1234"));
    Control<QComboBox>(dialog, 244)->setCurrentIndex(9);
    dialog.accept();

    QCOMPARE(std::strlen(format.Titel), size_t(200));
    QCOMPARE(std::string(format.Titel2), std::string("Spine"));
    QCOMPARE(std::string(format.Fusszeile), std::string("Gr\xC3\xBC\xC3\x9F"
                                                        "e"));  // UTF-8 in the record
    QCOMPARE(std::string(format.Dateien), std::string("*.pdf;*.ps;*.eps;*.svg;*.tif;*"));
    QCOMPARE(std::string(format.Schriftgrad), std::string("123"));
    QCOMPARE(std::string(format.Tiefe), std::string("10"));
}

void DefaultDialogTest::structureFontTakesTypedSizeEvenWhenCancelled() {
    STPrintDefault format = Format(LabelKind::Booklet);
    STFonts fonts = Fonts(LabelKind::Booklet);
    TDefaultDialog dialog(TestContext(), nullptr, LabelKind::Booklet, &fonts, format);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const int dpi = dialog.logicalDpiY();

    auto* fontSize = Control<QComboBox>(dialog, 241);
    fontSize->lineEdit()->clear();
    QTest::keyClicks(fontSize->lineEdit(), QStringLiteral("14"));

    int openedAt = 0;
    ScriptedChooser script([&](TFontChooser& chooser) {
        openedAt = chooser.SizeTenths();
        return false;
    });
    QTest::mouseClick(Control<TBitmapButton>(dialog, 213), Qt::LeftButton);

    QCOMPARE(openedAt, 140);
    QCOMPARE(fonts.Fonts[Structure].LogFont.lfHeight, PointsToHeight(14, dpi));
    QCOMPARE(fontSize->currentText(), QStringLiteral("14"));
    QCOMPARE(QApplication::focusWidget(), Control<QComboBox>(dialog, 242));
}

void DefaultDialogTest::structureFontConfirmedWritesPointsBack() {
    STPrintDefault format = Format(LabelKind::Booklet);
    STFonts fonts = Fonts(LabelKind::Booklet);
    TDefaultDialog dialog(TestContext(), nullptr, LabelKind::Booklet, &fonts, format);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.logicalDpiY(), 96);

    ScriptedChooser script([](TFontChooser& chooser) {
        chooser.SelectSize(100);
        return true;
    });
    QTest::mouseClick(Control<TBitmapButton>(dialog, 213), Qt::LeftButton);

    const FontSpec& structure = fonts.Fonts[Structure];
    QCOMPARE(structure.LogFont.lfHeight, -13);
    QCOMPARE(structure.PointSize, 100);
    auto* fontSize = Control<QComboBox>(dialog, 241);
    QCOMPARE(fontSize->currentText(), QStringLiteral("10"));
    QVERIFY(!fontSize->lineEdit()->hasSelectedText());
    QCOMPARE(QApplication::focusWidget(), Control<QComboBox>(dialog, 242));
    dialog.accept();
    QCOMPARE(std::string(format.Schriftgrad), std::string("10"));
}

void DefaultDialogTest::confirmedTitleFontSurvivesCancelButNotInTheFile() {
    STPrintDefault format = Format(LabelKind::Booklet);
    STFonts fonts = Fonts(LabelKind::Booklet);
    QVERIFY(SettingsStore().SaveLabelDefaults(LabelKind::Booklet, format, fonts, SystemColors::Classic()));
    const FontSpec footerBefore = fonts.Fonts[Footer];

    TDefaultDialog dialog(TestContext(), nullptr, LabelKind::Booklet, &fonts, format);
    Control<QLineEdit>(dialog, 230)->setText(QStringLiteral("Changed"));
    FontSpec opened;
    ScriptedChooser script([&](TFontChooser& chooser) {
        opened = chooser.Result();
        chooser.SelectFamily(QStringLiteral("DejaVu Serif"));
        chooser.SetUnderline(true);
        chooser.SelectColor(QColor(255, 0, 0));
        return true;
    });
    QTest::mouseClick(Control<TBitmapButton>(dialog, 210), Qt::LeftButton);
    dialog.reject();

    QCOMPARE(std::string(opened.LogFont.lfFaceName), std::string("Arial"));
    const FontSpec& title = fonts.Fonts[Title];
    QCOMPARE(std::string(title.LogFont.lfFaceName), std::string("DejaVu Serif"));
    QCOMPARE(title.LogFont.lfUnderline, uint8_t(1));
    QCOMPARE(title.Color, uint32_t(0x0000FF));
    QCOMPARE(std::string(fonts.Fonts[Footer].LogFont.lfFaceName),
             std::string(footerBefore.LogFont.lfFaceName));
    QCOMPARE(std::string(format.Titel), std::string("Backup"));

    SettingsStore store;
    QVERIFY(store.Load());
    const STFonts stored = store.Defaults().BookletFonts;
    QCOMPARE(std::string(stored.Fonts[Title].LogFont.lfFaceName), std::string("Arial"));
    QCOMPARE(stored.Fonts[Title].LogFont.lfUnderline, uint8_t(0));
    const STPrintDefault storedFormat = store.Defaults().BookletFormat;
    QCOMPARE(std::string(storedFormat.Titel), std::string("Backup"));
}

void DefaultDialogTest::helpOpensContext107() {
    STPrintDefault format = Format(LabelKind::Inlay);
    STFonts fonts = Fonts(LabelKind::Inlay);
    TDefaultDialog dialog(TestContext(), nullptr, LabelKind::Inlay, &fonts, format);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    TestPrompter().Clear();
    QTest::mouseClick(Control<QPushButton>(dialog, 9), Qt::LeftButton);
    QTest::keyClick(Control<QLineEdit>(dialog, 231), Qt::Key_F1);
    QCOMPARE(TestPrompter().helpContexts, (std::vector<int>{107, 107}));
    QCOMPARE(TestPrompter().helpRequesters, (std::vector<QWidget*>{&dialog, &dialog}));
    QVERIFY(dialog.isVisible());
}

void DefaultDialogTest::typedTextsAreTakenAsTyped_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("filter begins an entry") << 243 << "*.txt";
    QTest::newRow("filter star") << 243 << "*";
    QTest::newRow("filter other case") << 243 << "*.EXE";
    QTest::newRow("columns") << 242 << "1";
    QTest::newRow("font size") << 241 << "1";
}

void DefaultDialogTest::typedTextsAreTakenAsTyped() {
    QFETCH(int, control);
    QFETCH(QString, typed);
    STPrintDefault format = Format(LabelKind::Booklet);
    STFonts fonts = Fonts(LabelKind::Booklet);
    TDefaultDialog dialog(TestContext(), nullptr, LabelKind::Booklet, &fonts, format);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* box = Control<QComboBox>(dialog, control);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);
    QCOMPARE(box->currentText(), typed);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);  // ends the dialog with OK
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const char* field = control == 241   ? format.Schriftgrad
                        : control == 242 ? format.Spalten
                                         : format.Dateien;
    QCOMPARE(QString::fromLatin1(field), typed);
}

void DefaultDialogTest::fontButtonsAreNamedAndEnterOpensTheChooser() {
    STPrintDefault format = Format(LabelKind::Booklet);
    STFonts fonts = Fonts(LabelKind::Booklet);
    TDefaultDialog dialog(TestContext(), nullptr, LabelKind::Booklet, &fonts, format);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const std::pair<int, QString> buttons[] = {{210, QStringLiteral("Title font")},
                                               {211, QStringLiteral("Title/Border font")},
                                               {212, QStringLiteral("Footer font")},
                                               {213, QStringLiteral("Listing font")}};
    for (const auto& [id, name] : buttons) {
        auto* button = Control<TBitmapButton>(dialog, id);
        QCOMPARE(button->accessibleName(), name);
        QCOMPARE(button->toolTip(), name);
        int opened = 0;
        ScriptedChooser script([&](TFontChooser&) {
            ++opened;
            return false;
        });
        button->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QTest::keyClick(button, key);
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(opened, 3);
    }
}

void DefaultDialogTest::everyControlHasANameAndTheTabOrderFollowsTheLayout() {
    STPrintDefault format = Format(LabelKind::Inlay);
    STFonts fonts = Fonts(LabelKind::Inlay);
    TDefaultDialog dialog(TestContext(), nullptr, LabelKind::Inlay, &fonts, format);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const std::pair<int, QString> named[] = {{230, QStringLiteral("Title")},
                                             {210, QStringLiteral("Title font")},
                                             {231, QStringLiteral("Title/Border")},
                                             {211, QStringLiteral("Title/Border font")},
                                             {232, QStringLiteral("Footer")},
                                             {212, QStringLiteral("Footer font")},
                                             {241, QStringLiteral("Font size")},
                                             {213, QStringLiteral("Listing font")},
                                             {250, QStringLiteral("Lines")},
                                             {242, QStringLiteral("Columns")},
                                             {243, QStringLiteral("Filter")},
                                             {244, QStringLiteral("Levels")},
                                             {1, QStringLiteral("OK")},
                                             {2, QStringLiteral("Cancel")},
                                             {9, QStringLiteral("Help")}};
    Control<QWidget>(dialog, 230)->setFocus();
    for (const auto& [id, name] : named) {
        auto* control = Control<QWidget>(dialog, id);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name).remove(QLatin1Char('&')), name);
        // Tab walks the controls in this order (an editable box has the focus in its line edit).
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus == control || control->isAncestorOf(focus), qPrintable(name));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The labels carry mnemonics that reach their controls.
    QTest::keyClick(&dialog, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(dialog, 244));
    QTest::keyClick(&dialog, Qt::Key_I, Qt::AltModifier);
    QVERIFY(Control<QWidget>(dialog, 243)->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == Control<QWidget>(dialog, 243));
}

TEMBROLINE_GUI_TEST_MAIN(DefaultDialogTest)
#include "default_dialog_test.moc"
