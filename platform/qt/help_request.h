#pragma once

#include <functional>

class QWidget;

// Every window asks for help through here; the application installs the
// handler that shows the help window. Context 0 means the contents.
using HelpHandler = std::function<void(QWidget* requester, int context)>;

void RequestHelp(QWidget* requester, int context);
HelpHandler SetHelpHandler(HelpHandler handler);  // returns the previous one
