#pragma once

#include <string>

// The message box of the windowed program: a QMessageBox with the buttons and
// icon the flags ask for, over the active window. Texts are CP1252.
int ShowQtMessageBox(const std::string& text, const std::string& caption, unsigned flags);

// Routes ShowMessageBox to ShowQtMessageBox.
void InstallQtMessageBoxHandler();
