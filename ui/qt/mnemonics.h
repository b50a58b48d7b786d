#pragma once

#include <vector>

#include <QString>

class QWidget;

// The Alt-letters of texts and of the controls that answer them.

// The key of text's mnemonic ("&File" gives Qt::Key_F), 0 for none.
int MnemonicKey(const QString& text);
// text without its mnemonic marker; "&&" stays.
QString WithoutMnemonic(const QString& text);
// The keys answered inside root, one per control that answers one: labels
// with a buddy, buttons, group boxes.
std::vector<int> MnemonicKeys(const QWidget* root);
