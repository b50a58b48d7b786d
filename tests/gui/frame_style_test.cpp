#include "app/frame_style.h"

#include <memory>

#include <QFile>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include "tests/gui/gui_test_main.h"

// The frame's style reads the tool bar extension arrows itself; they must be
// the very images the style it wraps gives, and everything else is the
// wrapped style's.
class FrameStyleTest : public QObject {
    Q_OBJECT

private slots:
    void iconsAreTheWrappedStyles_data();
    void iconsAreTheWrappedStyles();
};

void FrameStyleTest::iconsAreTheWrappedStyles_data() {
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("file");  // one of the images read, empty when none
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << int(Qt::LeftToRight)
                                << QStringLiteral("toolbar-ext-h-16.png");
    QTest::newRow("right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << int(Qt::RightToLeft)
                                   << QStringLiteral("toolbar-ext-h-rtl-16.png");
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << int(Qt::LeftToRight)
                              << QStringLiteral("toolbar-ext-v-10.png");
    QTest::newRow("other") << int(QStyle::SP_MessageBoxWarning) << int(Qt::LeftToRight) << QString();
}

void FrameStyleTest::iconsAreTheWrappedStyles() {
    QFETCH(int, pixmap);
    QFETCH(int, direction);
    QFETCH(QString, file);
    // Where Qt no longer has the file the style silently falls back on the
    // slow way; this says so.
    if (!file.isEmpty())
        QVERIFY(QFile::exists(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + file));
    FrameStyle ours(QStringLiteral("fusion"));
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    QStyleOption option;
    option.direction = static_cast<Qt::LayoutDirection>(direction);
    const auto sp = static_cast<QStyle::StandardPixmap>(pixmap);
    for (int size : {8, 16, 32}) {
        const QImage mine = ours.standardIcon(sp, &option).pixmap(size, size).toImage();
        const QImage theirs = plain->standardIcon(sp, &option).pixmap(size, size).toImage();
        QVERIFY(!mine.isNull());
        QCOMPARE(mine.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 theirs.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

TEMBROLINE_GUI_TEST_MAIN(FrameStyleTest)
#include "frame_style_test.moc"
