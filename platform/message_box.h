#pragma once

#include <functional>
#include <string>

// Modal message boxes behind one function with Win32-like flags and results.
// The core hands every message for the user to ShowMessageBox; the Qt layer
// installs a handler that shows a real box, tests install a scripted one, and
// without any handler the text goes to stderr and the default answer is taken.
// Texts are UTF-8, like every text in memory.

// Marks a message text for the translation tools (lupdate reads it as
// QT_TRANSLATE_NOOP); the windows' message box shows it in the user's language.
#define TRANSLATABLE(context, text) text

namespace MessageBoxFlags {
enum : unsigned {
    Ok = 0x0,
    OkCancel = 0x1,
    YesNoCancel = 0x3,
    YesNo = 0x4,
    ButtonMask = 0xF,
    IconStop = 0x10,
    IconQuestion = 0x20,
    IconExclamation = 0x30,
    IconInformation = 0x40,
    IconMask = 0xF0,
};
}

enum MessageBoxResult : int { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

using MessageBoxHandler =
    std::function<int(const std::string& text, const std::string& caption, unsigned flags)>;

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags);

// Installs a handler and returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The answer taken without a handler: OK, or Yes for questions with Yes.
int DefaultMessageBoxAnswer(unsigned flags);
