#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one pair of conversions between stored CP1252 texts and widget texts.
QString FromCp1252(std::string_view text);
std::string ToCp1252(const QString& text);

// Native file paths are UTF-8.
QString FromNativePath(const std::string& path);
std::string ToNativePath(const QString& path);
// A native path as the texts of captions and messages hold it.
std::string ShownPath(const std::string& path);
