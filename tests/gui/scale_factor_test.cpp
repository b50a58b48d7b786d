#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QPixmap>
#include <QTreeView>
#include <QtTest>

#include "catalog/qt/catalog_window.h"
#include "resources/qt/own_image_prefetch.h"
#include "resources/qt/resource_icons.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/info_dialog.h"

// At a scale factor of 2 the start-up picture and the program's own tool bar
// glyphs and icons come from their twice-as-large images, so they stay sharp.
class ScaleFactorTest : public QObject {
    Q_OBJECT

private slots:
    void startupPictureIsSharp() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QWidget parent;
        parent.resize(800, 600);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        TInfoDialog box(&parent);
        QCOMPARE(box.Picture().devicePixelRatio(), 2.0);
        QCOMPARE(box.Picture().size(), QSize(744, 340));  // device pixels
        QCOMPARE(box.size(), QSize(372, 170));            // the same place on the screen as at 1
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown.size(), QSize(744, 340));
        QCOMPARE(shown.pixel(200, 100), box.Picture().toImage().pixel(200, 100));
    }

    void ownGlyphsAndIconsAreSharp_data() {
        QTest::addColumn<int>("bitmap");
        QTest::newRow("booklet") << 513;
        QTest::newRow("inlay") << 514;
        QTest::newRow("new disc") << 503;
        QTest::newRow("open disc") << 504;
        QTest::newRow("remove disc") << 505;
        QTest::newRow("search") << 512;
    }

    void ownGlyphsAndIconsAreSharp() {
        QFETCH(int, bitmap);
        const QPixmap glyph = ToolBarGlyph(static_cast<BitmapId>(bitmap)).pixmap(QSize(20, 20), 2.0);
        QCOMPARE(glyph.size(), QSize(40, 40));
        // The 40-pixel drawing itself, not the 20-pixel glyph blown up.
        const QImage sharp(QStringLiteral(":/resources/bitmaps/bitmap_%1@2x.png").arg(bitmap));
        QCOMPARE(glyph.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 sharp.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Decoded ahead on their own thread, the glyphs and icons are the same
    // images, both sizes of them, and each prefetched image is used once.
    void prefetchedImagesAreTheStoredOnes() {
        PrefetchImages({BitmapId::Booklet, BitmapId::Search}, {"ICON_APP"});
        const QPixmap glyph = ToolBarGlyph(BitmapId::Booklet).pixmap(QSize(20, 20), 2.0);
        const QPixmap icon = NamedIcon("ICON_APP").pixmap(QSize(32, 32), 1.0);
        const QString glyphFile = QStringLiteral(":/resources/bitmaps/bitmap_513@2x.png");
        const QString iconFile = QStringLiteral(":/resources/icons/icon_app.png");
        QVERIFY(OwnImagePrefetch::Take(glyphFile).isNull());  // taken by the glyph
        QVERIFY(OwnImagePrefetch::Take(iconFile).isNull());
        for (const char* waiting :
             {":/resources/bitmaps/bitmap_512.png", ":/resources/bitmaps/bitmap_512@2x.png"})
            QVERIFY(!OwnImagePrefetch::Take(QString::fromLatin1(waiting)).isNull());
        QCOMPARE(glyph.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(glyphFile).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(iconFile).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Twice the pixels, the same rule: a narrow catalogue window keeps Used
    // and Free whole.
    void usedAndFreeKeepTheirContentWidth() {
        ScriptedPrompter prompter;
        AppContext context(prompter);
        QMdiArea area;
        area.resize(800, 600);
        context.SetChildArea(&area);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        auto* window = new TCatalogWindow(context, true, std::string());
        SDatentraegerData disc;
        disc.SetName("Photos");
        disc.SetUsed("4294967295");
        disc.SetFree("2199023255552");
        disc.Entries = std::make_shared<EntryList>();
        window->Document().AddDisc(disc);
        window->show();
        window->resize(360, 300);
        QTRY_VERIFY(window->List()->viewport()->width() < 360);
        const QFontMetrics metrics(window->List()->font());
        QAbstractItemModel* model = window->List()->model();
        for (int column : {3, 4}) {
            const QString text = model->index(0, column).data().toString();
            QVERIFY2(window->List()->columnWidth(column) > metrics.horizontalAdvance(text), qPrintable(text));
        }
        window->close();
    }

    void childIconsAreSharp() {
        const QPixmap icon = NamedIcon("ICON_MDIWIN").pixmap(QSize(32, 32), 2.0);
        QCOMPARE(icon.size(), QSize(64, 64));
        const QImage sharp(QStringLiteral(":/resources/icons/icon_mdiwin@2x.png"));
        QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 sharp.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ScaleFactorTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "scale_factor_test.moc"
