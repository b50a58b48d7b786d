#pragma once

#include <QKeyEvent>

// F1 without a modifier: the key that opens the help of the window it is
// pressed in.
inline bool IsHelpKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier;
}
