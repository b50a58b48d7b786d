#pragma once

#include <string>

#include <QString>

// What TBaseMDIChild and TMDIDialog share: message boxes under the program
// title and captions from the string table, formatted printf-style with at
// most two arguments (both, only the first, or none).

int ShowChildMessage(const std::string& text, unsigned flags);
int ShowChildMessageRes(int id, unsigned flags, const char* arg1, const char* arg2);
QString ChildCaptionRes(int id, const char* arg1, const char* arg2);
