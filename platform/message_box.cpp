#include "platform/message_box.h"

#include <cstdio>

#include "platform/encoding.h"

namespace {
MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}
}  // namespace

int DefaultMessageBoxAnswer(unsigned flags) {
    unsigned buttons = flags & MessageBoxFlags::ButtonMask;
    if (buttons == MessageBoxFlags::YesNo || buttons == MessageBoxFlags::YesNoCancel) return IdYes;
    return IdOk;
}

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    if (Handler()) return Handler()(text, caption, flags);
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : " ", text.c_str());
    return DefaultMessageBoxAnswer(flags);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}
