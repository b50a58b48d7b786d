#include "ui/qt/child_messages.h"

#include "platform/qt/qt_text.h"
#include "resources/string_table.h"

QString ChildCaptionRes(int id, const char* arg1, const char* arg2) {
    return FromCoreText(FormatResourceString(id, arg1 ? 299 : 255, arg1, arg2));
}
