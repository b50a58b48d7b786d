#include "resources/qt/resource_icons.h"

#include <map>
#include <utility>

#include <QFile>
#include <QGuiApplication>
#include <QString>

#include "resources/qt/own_image_prefetch.h"

namespace {

// One of the program's own image files, decoded ahead where it was prefetched.
QPixmap ReadOwnImage(const QString& path) {
    QImage image = OwnImagePrefetch::Take(path);
    if (image.isNull()) image = ReadOwnImageFile(path);
    return QPixmap::fromImage(std::move(image));
}

// The name of the sharp twin of an image file: "x.png" -> "x@2x.png".
QString SharpTwin(const QString& path) {
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// The file a screen of devicePixelRatio takes for path: above 1 its @2x
// twin where there is one; empty when path itself is the one.
QString SharpFile(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0) return QString();
    const QString sharp = SharpTwin(path);
    return QFile::exists(sharp) ? sharp : QString();
}

// The image of path for a screen of devicePixelRatio: above 1 its @2x twin
// where there is one, with its device pixel ratio set to 2.
QPixmap ReadOwnImage(const QString& path, qreal devicePixelRatio) {
    const QString sharp = SharpFile(path, devicePixelRatio);
    if (sharp.isEmpty()) return ReadOwnImage(path);
    QPixmap pixmap = ReadOwnImage(sharp);
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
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
QString BitmapPath(BitmapId bitmap) {
    const int id = static_cast<int>(bitmap);
    for (QLatin1String ext : {QLatin1String("png"), QLatin1String("xpm")}) {
        QString path = QStringLiteral(":/resources/bitmaps/bitmap_%1.%2").arg(id).arg(ext);
        if (QFile::exists(path)) return path;
    }
    return QString();
}

// Standard actions take the theme's icon; the program's own glyphs have none.
const std::map<BitmapId, const char*> kThemeNames = {
    {BitmapId::NewCatalog, "document-new"},
    {BitmapId::Open, "document-open"},
    {BitmapId::Save, "document-save"},
    {BitmapId::Print, "document-print"},
    {BitmapId::PrintPreview, "document-print-preview"},
    {BitmapId::Cut, "edit-cut"},
    {BitmapId::Copy, "edit-copy"},
    {BitmapId::Paste, "edit-paste"},
    {BitmapId::Help, "help-contents"},
    {BitmapId::ZoomIn, "zoom-in"},
    {BitmapId::ZoomOut, "zoom-out"},
    {BitmapId::FirstPage, "go-first"},
    {BitmapId::LastPage, "go-last"},
    {BitmapId::NextPage, "go-next"},
    {BitmapId::PreviousPage, "go-previous"},
};

// Without a desktop theme Qt falls back on "hicolor", which holds application
// icons only; looking the standard icons up there (reading its index of some
// 4000 lines) would find nothing.
bool DesktopHasIconTheme() {
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

QString NamedIconPath(const char* name) {
    return QStringLiteral(":/resources/icons/%1.png").arg(QString::fromLatin1(name).toLower());
}

}  // namespace

QIcon NamedIcon(const char* name) {
    const QString path = NamedIconPath(name);
    return QFile::exists(path) ? OwnIcon(path) : QIcon();
}

void PrefetchImages(const std::vector<BitmapId>& bitmaps, const std::vector<const char*>& iconNames) {
    std::vector<QString> paths;
    auto add = [&paths](const QString& path) {
        if (path.isEmpty() || !QFile::exists(path)) return;
        paths.push_back(path);
        // The sharp twin too, where OwnIcon will read it.
        const QString sharp = SharpFile(path, qApp->devicePixelRatio());
        if (!sharp.isEmpty()) paths.push_back(sharp);
    };
    for (BitmapId bitmap : bitmaps) add(BitmapPath(bitmap));
    for (const char* name : iconNames) add(NamedIconPath(name));
    OwnImagePrefetch::Start(std::move(paths));
}

QPixmap BitmapResource(BitmapId bitmap) {
    return BitmapResource(bitmap, 1.0);
}

QPixmap BitmapResource(BitmapId bitmap, qreal devicePixelRatio) {
    const QString path = BitmapPath(bitmap);
    return path.isEmpty() ? QPixmap() : ReadOwnImage(path, devicePixelRatio);
}

QPixmap TreeImage(int index) {
    constexpr int kImageSize = 16;
    const QPixmap strip = BitmapResource(BitmapId::TreeImages);
    if (index < 0 || strip.width() < (index + 1) * kImageSize) return QPixmap();
    return strip.copy(index * kImageSize, 0, kImageSize, kImageSize);
}

QIcon ToolBarGlyph(BitmapId bitmap) {
    QString path = BitmapPath(bitmap);
    QIcon own = path.isEmpty() ? QIcon() : OwnIcon(path);
    auto theme = kThemeNames.find(bitmap);
    if (theme == kThemeNames.end() || !DesktopHasIconTheme()) return own;
    return QIcon::fromTheme(QString::fromLatin1(theme->second), own);
}

QCursor MagnifierCursor() {
    const QPixmap pixmap = ReadOwnImage(QStringLiteral(":/resources/cursors/idc_lupe.png"));
    if (pixmap.isNull()) return QCursor(Qt::CrossCursor);
    // The hot spot is the centre of the lens.
    return QCursor(pixmap, 6, 6);
}
