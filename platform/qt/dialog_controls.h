#pragma once

#include <functional>

#include <QString>

class QDialog;
class QDialogButtonBox;

// Object name of a dialog control with the given control id ("ctl230"), so that
// tests and help find controls by the ids the program has always used.
QString ControlName(int id);

// The OK, Cancel and Help row of a dialog, named by their DialogButtonId: OK
// and Cancel end it through accept() and reject(), Help and F1 anywhere in it
// call help.
QDialogButtonBox* AddOkCancelHelp(QDialog* dialog, const std::function<void()>& help);
