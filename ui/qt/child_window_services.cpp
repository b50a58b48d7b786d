#include "ui/qt/child_window_services.h"

#include "platform/qt/qt_text.h"
#include "resources/string_table.h"
#include "ui/qt/app_context.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/help_key.h"

int ChildWindowServices::ShowMessage(const std::string& text, unsigned flags) const {
    return context_.ShowMessage(&window_, text, flags);
}

int ChildWindowServices::ShowMessageRes(int id, unsigned flags, const char* arg1, const char* arg2) const {
    return context_.ShowMessageRes(&window_, id, flags, arg1, arg2);
}

QString ChildWindowServices::CaptionRes(int id, const char* arg1, const char* arg2) {
    return FromCoreText(FormatResourceString(id, arg1 ? 299 : 255, arg1, arg2));
}

void ChildWindowServices::ShowHelp() const {
    if (helpContext_ > 0) context_.ShowHelp(&window_, helpContext_);
}

CommandState ChildWindowServices::QueryHelp(int id) const {
    return id == CommandId::Help && helpContext_ > 0 ? CommandState::Enabled : CommandState::Unhandled;
}

bool ChildWindowServices::ExecuteHelp(int id) const {
    if (QueryHelp(id) != CommandState::Enabled) return false;
    ShowHelp();
    return true;
}

bool ChildWindowServices::HandleHelpKey(const QKeyEvent* event) const {
    if (!IsHelpKey(event) || helpContext_ <= 0) return false;
    ShowHelp();
    return true;
}
