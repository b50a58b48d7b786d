#include "label/qt/font_chooser.h"

#include <cstring>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "label/qt/bitmap_button.h"
#include "platform/system_colors.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "tests/unit/fixed_system_colors.h"

namespace {

// The stored default: a regular 12-point Arial in black with effects offered.
FontSpec StoredDefault() {
    FontSpec stored;
    stored.Flags = 0x20000149;
    stored.LogFont.lfHeight = -16;
    stored.LogFont.lfWeight = 400;
    stored.LogFont.lfOutPrecision = 3;
    stored.LogFont.lfClipPrecision = 2;
    stored.LogFont.lfQuality = 1;
    stored.LogFont.lfPitchAndFamily = 34;
    std::strcpy(stored.LogFont.lfFaceName, "Arial");
    stored.PointSize = 120;
    stored.FontType = 0x2404;
    return stored;
}

}  // namespace

class FontChooserTest : public QObject {
    Q_OBJECT

    ScriptedPrompter runner_;

private slots:
    void opensOnTheStoredFont();
    void answersInStoredTerms_data();
    void answersInStoredTerms();
    void withoutEffectsKeepsUnderlineAndColor();
    void cancelLeavesTheSpec();
    void otherColorTakesTheColorDialogsChoiceOnlyOnOk();
    void bitmapButtonCommandAndStates();
};

void FontChooserTest::opensOnTheStoredFont() {
    FontSpec stored = StoredDefault();
    stored.LogFont.lfWeight = 700;
    stored.LogFont.lfItalic = 1;
    stored.LogFont.lfUnderline = 1;
    stored.Color = 0x00FF0000;  // blue
    TFontChooser chooser(runner_, nullptr, stored, 96, SystemColors::Classic());
    QCOMPARE(chooser.SizeTenths(), 120);
    QVERIFY(chooser.Underline());
    QVERIFY(!chooser.StrikeOut());
    QCOMPARE(chooser.Color(), QColor(0, 0, 255));
    // The style picked for weight 700 italic is a bold italic one.
    QCOMPARE(QFontDatabase::italic(chooser.Family(), chooser.StyleName()), true);
    QVERIFY(QFontDatabase::weight(chooser.Family(), chooser.StyleName()) >= 600);

    // Confirming unchanged gives the stored font back, face name included.
    const FontSpec same = chooser.Result();
    QCOMPARE(std::string(same.LogFont.lfFaceName), std::string("Arial"));
    QCOMPARE(same.LogFont.lfHeight, -16);
    QCOMPARE(same.LogFont.lfPitchAndFamily, uint8_t(34));
    QCOMPARE(same.Color, stored.Color);
    QCOMPARE(same.Flags, stored.Flags);

    // The size follows the screen: -16 pixels at 120 dpi is 10 points.
    TFontChooser coarse(runner_, nullptr, StoredDefault(), 120, SystemColors::Classic());
    QCOMPARE(coarse.SizeTenths(), 100);

    // A system colour shows as the desktop has it.
    FontSpec system = StoredDefault();
    system.Color = 0x80000005u;
    const FixedSystemColors desktop(5, 0x123456u, 0xABCDEFu);
    QCOMPARE(TFontChooser(runner_, nullptr, system, 96, desktop).Color(), QColor(0x56, 0x34, 0x12));
    QCOMPARE(TFontChooser(runner_, nullptr, system, 96, SystemColors::Classic()).Color(),
             QColor(255, 255, 255));
}

void FontChooserTest::answersInStoredTerms_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("italic");
    QTest::addColumn<int>("fontType");

    QTest::newRow("10 pt regular") << "DejaVu Sans"
                                   << "Book" << 100 << 96 << -13 << 400 << 0 << 0x2404;
    QTest::newRow("8 pt bold") << "DejaVu Sans"
                               << "Bold" << 80 << 96 << -11 << 700 << 0 << 0x2104;
    QTest::newRow("10.5 pt bold italic") << "DejaVu Sans"
                                         << "Bold Oblique" << 105 << 96 << -14 << 700 << 1 << 0x2304;
    QTest::newRow("12 pt at 144 dpi") << "DejaVu Serif"
                                      << "Book" << 120 << 144 << -24 << 400 << 0 << 0x2404;
}

void FontChooserTest::answersInStoredTerms() {
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(int, tenths);
    QFETCH(int, dpi);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(int, italic);
    QFETCH(int, fontType);

    if (!QFontDatabase::families().contains(family)) QFAIL("the DejaVu fonts are not installed");
    FontSpec stored = StoredDefault();
    stored.Style = std::string("kept");
    TFontChooser chooser(runner_, nullptr, stored, dpi, SystemColors::Classic());
    chooser.SelectFamily(family);
    QVERIFY(chooser.SelectStyle(style));
    chooser.SelectSize(tenths);
    chooser.SetStrikeOut(true);
    chooser.SelectColor(QColor(0x12, 0x34, 0x56));
    const FontSpec out = chooser.Result();

    QCOMPARE(QString::fromLatin1(out.LogFont.lfFaceName), family);
    QCOMPARE(out.LogFont.lfHeight, height);
    QCOMPARE(out.LogFont.lfWidth, 0);
    QCOMPARE(out.LogFont.lfWeight, weight);
    QCOMPARE(int(out.LogFont.lfItalic), italic);
    QCOMPARE(out.LogFont.lfStrikeOut, uint8_t(1));
    QCOMPARE(out.PointSize, tenths);
    QCOMPARE(int(out.FontType), fontType);
    QCOMPARE(out.Color, uint32_t(0x563412));  // red in the low byte
    QCOMPARE(out.Flags, stored.Flags);
    QCOMPARE(out.LogFont.lfPitchAndFamily & 0x0F, 2);  // variable pitch
    QVERIFY(out.Style && *out.Style == "kept");        // the style text is not asked for
}

void FontChooserTest::withoutEffectsKeepsUnderlineAndColor() {
    FontSpec stored = StoredDefault();
    stored.Flags = 0x41;  // screen fonts, start from the LOGFONT, no effects
    stored.LogFont.lfUnderline = 1;
    stored.Color = 0x00FF00;
    TFontChooser chooser(runner_, nullptr, stored, 96, SystemColors::Classic());
    chooser.SetUnderline(false);
    chooser.SelectColor(Qt::red);
    const FontSpec out = chooser.Result();
    QCOMPARE(out.LogFont.lfUnderline, uint8_t(1));
    QCOMPARE(out.Color, uint32_t(0x00FF00));
}

void FontChooserTest::cancelLeavesTheSpec() {
    FontSpec stored = StoredDefault();
    ScriptedPrompter prompter;
    // The chooser's own buttons answer it.
    auto pressing = [](QDialogButtonBox::StandardButton button) {
        return [button](QDialog& dialog) {
            auto* chooser = qobject_cast<TFontChooser*>(&dialog);
            QVERIFY(chooser);
            chooser->SelectSize(360);
            auto* buttons = chooser->findChild<QDialogButtonBox*>();
            QVERIFY(buttons && buttons->button(button));
            buttons->button(button)->click();
        };
    };
    prompter.answerDialog = pressing(QDialogButtonBox::Cancel);
    QVERIFY(!ChooseFont(prompter, nullptr, stored, 96, SystemColors::Classic()));
    QCOMPARE(stored.LogFont.lfHeight, -16);
    prompter.answerDialog = pressing(QDialogButtonBox::Ok);
    QVERIFY(ChooseFont(prompter, nullptr, stored, 96, SystemColors::Classic()));
    QCOMPARE(stored.LogFont.lfHeight, -48);
}

void FontChooserTest::otherColorTakesTheColorDialogsChoiceOnlyOnOk() {
    FontSpec stored = StoredDefault();
    stored.Color = 0x00FF0000;  // blue
    for (bool confirm : {false, true}) {
        TFontChooser chooser(runner_, nullptr, stored, 96, SystemColors::Classic());
        runner_.dialogs.clear();
        runner_.answerDialog = [confirm](QDialog& dialog) {
            auto* colors = qobject_cast<QColorDialog*>(&dialog);
            QVERIFY(colors);
            QCOMPARE(colors->currentColor(), QColor(0, 0, 255));
            colors->setCurrentColor(QColor(200, 10, 20));
            auto* buttons = colors->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            buttons->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        };
        QPushButton* other = nullptr;
        for (QPushButton* button : chooser.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Other...")) other = button;
        QVERIFY(other);
        other->click();
        runner_.answerDialog = nullptr;
        QCOMPARE(runner_.dialogs, std::vector<QString>{QStringLiteral("QColorDialog")});
        QCOMPARE(chooser.Color(), confirm ? QColor(200, 10, 20) : QColor(0, 0, 255));
        QCOMPARE(chooser.Result().Color, confirm ? uint32_t(0x00140AC8) : uint32_t(0x00FF0000));
    }
}

void FontChooserTest::bitmapButtonCommandAndStates() {
    QWidget parent;
    auto* button = new TBitmapButton(&parent, 213, BitmapId::Font);
    auto* other = new TBitmapButton(&parent, 210, BitmapId::Font);
    other->move(60, 0);
    parent.resize(120, 40);
    parent.show();
    QVERIFY(QTest::qWaitForWindowActive(&parent));
    QVERIFY(!button->Bitmap().isNull());
    QVERIFY(button->text().isEmpty());

    QSignalSpy commands(button, &TBitmapButton::command);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toInt(), 213);

    other->setFocus();
    const QImage normal = button->grab().toImage();
    button->setDown(true);
    const QImage pressed = button->grab().toImage();
    button->setDown(false);
    button->setFocus();
    QVERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();
    QVERIFY(normal != pressed);
    QVERIFY(normal != focused);
    QVERIFY(pressed != focused);

    // The bevel: light top-left and dark bottom-right when up, the other way round when down.
    auto lum = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); };
    const int w = normal.width() - 1, h = normal.height() - 1;
    QVERIFY(lum(normal, 0, 0) > lum(normal, w, h));
    QVERIFY(lum(pressed, 0, 0) < lum(pressed, w, h));
    // The focus rectangle runs 2 pixels inside the edge, away from the glyph.
    QVERIFY(lum(focused, 2, h / 2) != lum(normal, 2, h / 2) || lum(focused, 3, 2) != lum(normal, 3, 2));
}

TEMBROLINE_GUI_TEST_MAIN(FontChooserTest)
#include "font_chooser_test.moc"
