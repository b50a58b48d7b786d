#pragma once

#include <string>
#include <string_view>

#include <QString>

// The one pair of conversions between the core's UTF-8 texts and widget texts.
QString FromCoreText(std::string_view text);
std::string ToCoreText(const QString& text);

// Native file paths are UTF-8.
QString FromNativePath(const std::string& path);
std::string ToNativePath(const QString& path);
// A native path as captions, messages, menus and lists show it (a name that
// is no UTF-8 read as CP1252); FromNativePath is for paths handed to Qt.
std::string ShownPath(const std::string& path);
