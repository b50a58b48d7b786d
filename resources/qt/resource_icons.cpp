#include "resources/qt/resource_icons.h"

#include <map>

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QString>

namespace {

// Reads one of the program's own image files as the format its name gives.
// Left to find the format itself, Qt would first load every image plugin
// it has (and their libraries) to ask each whether it reads the file.
QPixmap ReadOwnImage(const QString& path) {
    QImageReader reader(path, path.section(QLatin1Char('.'), -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The name of the sharp twin of an image file: "x.png" -> "x@2x.png".
QString SharpTwin(const QString& path) {
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// The image of path for a screen of devicePixelRatio: above 1 its @2x twin
// where there is one, with its device pixel ratio set to 2.
QPixmap ReadOwnImage(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        const QString sharp = SharpTwin(path);
        if (QFile::exists(sharp)) {
            QPixmap pixmap = ReadOwnImage(sharp);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return ReadOwnImage(path);
}

// An icon of an image file, with its @2x twin where a screen is that sharp
// (the rule of Qt's own icons read from files).
QIcon OwnIcon(const QString& path) {
    QIcon icon;
    icon.addPixmap(ReadOwnImage(path));
    if (qApp->devicePixelRatio() > 1.0) {
        const QPixmap sharp = ReadOwnImage(path, 2.0);
        if (sharp.devicePixelRatio() > 1.0) icon.addPixmap(sharp);
    }
    return icon;
}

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
    return QFile::exists(path) ? OwnIcon(path) : QIcon();
}

QPixmap BitmapResource(int id) {
    return BitmapResource(id, 1.0);
}

QPixmap BitmapResource(int id, qreal devicePixelRatio) {
    const QString path = BitmapPath(id);
    return path.isEmpty() ? QPixmap() : ReadOwnImage(path, devicePixelRatio);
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
    QIcon own = path.isEmpty() ? QIcon() : OwnIcon(path);
    auto theme = kThemeNames.find(bitmapId);
    if (theme == kThemeNames.end() || !DesktopHasIconTheme()) return own;
    return QIcon::fromTheme(QString::fromLatin1(theme->second), own);
}

QCursor MagnifierCursor() {
    const QPixmap pixmap = ReadOwnImage(QStringLiteral(":/resources/cursors/idc_lupe.png"));
    if (pixmap.isNull()) return QCursor(Qt::CrossCursor);
    // The hot spot is the centre of the lens.
    return QCursor(pixmap, 6, 6);
}
