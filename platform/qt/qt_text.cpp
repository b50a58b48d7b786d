#include "platform/qt/qt_text.h"

#include "platform/encoding.h"

QString FromCp1252(std::string_view text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

std::string ToCp1252(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

QString FromNativePath(const std::string& path) {
    return QString::fromStdString(path);
}

std::string ToNativePath(const QString& path) {
    return path.toStdString();
}

std::string ShownPath(const std::string& path) {
    return ToCp1252(FromNativePath(path));
}
