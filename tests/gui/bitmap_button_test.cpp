#include "label/qt/bitmap_button.h"

#include <QImage>
#include <QtTest>

#include "resources/qt/resource_icons.h"
#include "tests/gui/gui_test_main.h"

class BitmapButtonTest : public QObject {
    Q_OBJECT

private slots:
    void everyStoredFormatLoads();
};

void BitmapButtonTest::everyStoredFormatLoads() {
    // 550 is stored as XPM, 507 (print) and 508 (preview) as PNG.
    QWidget parent;
    for (BitmapId bitmap : {BitmapId::Font, BitmapId::Print, BitmapId::PrintPreview}) {
        TBitmapButton button(&parent, 214, bitmap);
        QVERIFY2(!button.Bitmap().isNull(), qPrintable(QString::number(static_cast<int>(bitmap))));
        QCOMPARE(button.Bitmap().size(), BitmapResource(bitmap).size());
        // The glyph is drawn: the button's face is not one flat colour.
        button.resize(button.sizeHint());
        const QImage face = button.grab().toImage();
        const QRgb background = face.pixel(4, 4);
        bool drawn = false;
        for (int y = 4; y < face.height() - 4 && !drawn; ++y)
            for (int x = 4; x < face.width() - 4 && !drawn; ++x) drawn = face.pixel(x, y) != background;
        QVERIFY2(drawn, qPrintable(QString::number(static_cast<int>(bitmap))));
    }
    QVERIFY(BitmapResource(static_cast<BitmapId>(1)).isNull());
}

TEMBROLINE_GUI_TEST_MAIN(BitmapButtonTest)
#include "bitmap_button_test.moc"
