#include "app/frame_style.h"

#include <QGuiApplication>
#include <QStyleOption>

#include "resources/qt/own_image_prefetch.h"

FrameStyle::FrameStyle(const QString& key) : QProxyStyle(key) {}

QIcon FrameStyle::standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                               const QWidget* widget) const {
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    QStringList names;
    if (pixmap == SP_ToolBarHorizontalExtensionButton && direction == Qt::RightToLeft)
        names = {QStringLiteral("h-rtl-8"), QStringLiteral("h-rtl-16"), QStringLiteral("h-rtl-32")};
    else if (pixmap == SP_ToolBarHorizontalExtensionButton)
        names = {QStringLiteral("h-8"), QStringLiteral("h-16"), QStringLiteral("h-32")};
    else if (pixmap == SP_ToolBarVerticalExtensionButton)
        names = {QStringLiteral("v-5"), QStringLiteral("v-10"), QStringLiteral("v-20")};
    QIcon icon;
    for (const QString& name : names) {
        // Qt's own images, which its common style gives these buttons.
        const QImage image = ReadOwnImageFile(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1.png").arg(name));
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon.isNull() ? QProxyStyle::standardIcon(pixmap, option, widget) : icon;
}
