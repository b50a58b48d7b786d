#include "resources/qt/resource_icons.h"

#include <map>

#include <QFile>
#include <QString>

namespace {

// Bitmaps are stored as PNG or XPM under their resource id.
QString BitmapPath(int id) {
    for (QLatin1String ext : {QLatin1String("png"), QLatin1String("xpm")}) {
        QString path = QStringLiteral(":/resources/bitmaps/bitmap_%1.%2").arg(id).arg(ext);
        if (QFile::exists(path)) return path;
    }
    return QString();
}

// Standard actions take the theme's icon; the program's own glyphs have none.
const std::map<int, const char*> kThemeNames = {
    {500, "document-new"},
    {501, "document-open"},
    {502, "document-save"},
    {507, "document-print"},
    {508, "document-print-preview"},
    {509, "edit-cut"},
    {510, "edit-copy"},
    {511, "edit-paste"},
    {515, "help-contents"},
    {516, "zoom-in"},
    {517, "zoom-out"},
    {518, "go-first"},
    {519, "go-last"},
    {520, "go-next"},
    {521, "go-previous"},
};

// Without a desktop theme Qt falls back on "hicolor", which holds application
// icons only; looking the standard icons up there (reading its index of some
// 4000 lines) would find nothing.
bool DesktopHasIconTheme() {
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

}  // namespace

QIcon NamedIcon(const char* name) {
    const QString path = QStringLiteral(":/resources/icons/%1.png").arg(QString::fromLatin1(name).toLower());
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QPixmap BitmapResource(int id) {
    QString path = BitmapPath(id);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QPixmap BitmapResource(int id, qreal devicePixelRatio) {
    const QString path = BitmapPath(id);
    if (devicePixelRatio > 1.0 && !path.isEmpty()) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const QString sharp = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        if (QFile::exists(sharp)) {
            QPixmap pixmap(sharp);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QPixmap TreeImage(int index) {
    constexpr int kTreeImages = 552;
    constexpr int kImageSize = 16;
    const QPixmap strip = BitmapResource(kTreeImages);
    if (index < 0 || strip.width() < (index + 1) * kImageSize) return QPixmap();
    return strip.copy(index * kImageSize, 0, kImageSize, kImageSize);
}

QIcon ToolBarGlyph(int bitmapId) {
    QString path = BitmapPath(bitmapId);
    QIcon own = path.isEmpty() ? QIcon() : QIcon(path);
    auto theme = kThemeNames.find(bitmapId);
    if (theme == kThemeNames.end() || !DesktopHasIconTheme()) return own;
    return QIcon::fromTheme(QString::fromLatin1(theme->second), own);
}

QCursor MagnifierCursor() {
    QPixmap pixmap(QStringLiteral(":/resources/cursors/idc_lupe.png"));
    if (pixmap.isNull()) return QCursor(Qt::CrossCursor);
    // The hot spot is the centre of the lens.
    return QCursor(pixmap, 6, 6);
}
