#pragma once

// The flags and results of the program's modal message boxes, Win32-like.
// The core shows no box: it returns what went wrong, and the windows ask the
// prompter. Texts are UTF-8, like every text in memory.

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

// The answer taken when nobody answers: OK, or Yes for questions with Yes.
int DefaultMessageBoxAnswer(unsigned flags);
