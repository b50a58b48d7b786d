#pragma once

#include <QWidget>
#include <QtGlobal>

#include "platform/qt/dialog_controls.h"

// The control with the given id inside a dialog; a missing one ends the test.
template <typename T>
T* Control(QWidget& dialog, int id) {
    T* control = dialog.findChild<T*>(ControlName(id));
    if (!control) qFatal("control %d missing", id);
    return control;
}
