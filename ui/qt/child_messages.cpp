#include "ui/qt/child_messages.h"

#include "platform/message_box.h"
#include "platform/qt/qt_text.h"
#include "resources/string_table.h"

int ShowChildMessage(const std::string& text, unsigned flags) {
    return ShowMessageBox(text, ResourceString(StringId::ProgramTitle), flags);
}

int ShowChildMessageRes(int id, unsigned flags, const char* arg1, const char* arg2) {
    return ShowChildMessage(FormatResourceString(id, 255, arg1, arg2), flags);
}

QString ChildCaptionRes(int id, const char* arg1, const char* arg2) {
    return FromCp1252(FormatResourceString(id, arg1 ? 299 : 255, arg1, arg2));
}
