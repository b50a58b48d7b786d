#pragma once

#include <string>

class DialogRunner;
class QWidget;

// The message box of the windowed program: a QMessageBox with the buttons and
// icon the flags ask for, over owner's window (the active window when owner
// is null), run by runner. Texts are UTF-8.
int ShowQtMessageBox(DialogRunner& runner, QWidget* owner, const std::string& text,
                     const std::string& caption, unsigned flags);
