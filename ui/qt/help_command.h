#pragma once

#include <QKeyEvent>

#include "ui/qt/command_ids.h"
#include "ui/qt/command_table.h"

// Help of a window or hosted dialog with a help topic (0: none): command 130
// and F1 open it. The two child bases share these rules.

inline CommandState HelpCommandState(int id, int helpContext) {
    return id == CommandId::Help && helpContext > 0 ? CommandState::Enabled : CommandState::Unhandled;
}

inline bool IsHelpKey(const QKeyEvent* event, int helpContext) {
    return event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && helpContext > 0;
}
