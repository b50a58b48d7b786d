#include "platform/qt/help_request.h"

#include <utility>

namespace {
HelpHandler& Handler() {
    static HelpHandler handler;
    return handler;
}
}  // namespace

void RequestHelp(QWidget* requester, int context) {
    if (Handler()) Handler()(requester, context);
}

HelpHandler SetHelpHandler(HelpHandler handler) {
    HelpHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}
