#pragma once

#include <string>

#include <QString>

#include "ui/qt/command_table.h"

class AppContext;
class QKeyEvent;
class QWidget;

// What both child bases, TBaseMDIChild and TMDIDialog, do alike for the
// window they serve: message boxes over it, captions from the string table,
// and its help topic, opened by command 130 Help and by F1.
class ChildWindowServices {
public:
    ChildWindowServices(AppContext& context, QWidget& window) : context_(context), window_(window) {}

    AppContext& Context() const { return context_; }

    int ShowMessage(const std::string& text, unsigned flags) const;
    int ShowMessageRes(int id, unsigned flags, const char* arg1, const char* arg2) const;

    // The caption of string id formatted printf-style with at most two
    // arguments (both, only the first, or none).
    static QString CaptionRes(int id, const char* arg1, const char* arg2);

    // 0 = none: Help goes on to the frame and F1 to the window's parent.
    void SetHelpContext(int context) { helpContext_ = context; }
    void ShowHelp() const;
    // Command 130 Help while there is a help topic; every other id Unhandled.
    CommandState QueryHelp(int id) const;
    bool ExecuteHelp(int id) const;
    // Opens the help topic when event is F1 and there is one; true when it did.
    bool HandleHelpKey(const QKeyEvent* event) const;

private:
    AppContext& context_;
    QWidget& window_;
    int helpContext_ = 0;
};
