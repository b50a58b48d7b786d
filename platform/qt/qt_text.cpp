#include "platform/qt/qt_text.h"

#include "platform/encoding.h"

QString FromCoreText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToCoreText(const QString& text) {
    return text.toStdString();
}

QString FromNativePath(const std::string& path) {
    return QString::fromStdString(path);
}

std::string ToNativePath(const QString& path) {
    return path.toStdString();
}

std::string ShownPath(const std::string& path) {
    return TextOfName(path);
}
