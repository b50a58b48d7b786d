#pragma once

#include <string>

#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_choosers.h"

class QPrinter;
class QWidget;

// The page-range fields a print job offers in the print dialog; all zero
// offers none.
struct PrintPageRange {
    int minPage = 0;
    int maxPage = 0;
    int fromPage = 0;
    int toPage = 0;
};

// Everything that asks the person at the screen: message boxes, the file and
// folder choosers, the print and page setup dialogs, help, and every other
// modal dialog, which its caller sets up and hands to RunDialog. The program
// runs the real dialogs (TDesktopPrompter in app/); tests hand in a scripted
// prompter through the application context instead. Texts are UTF-8 and
// paths native, as everywhere in the program.
class Prompter : public DialogRunner {
public:
    // A modal message box over owner's window (may be null); returns IdOk,
    // IdCancel, IdYes or IdNo (platform/message_box.h).
    virtual int Message(QWidget* owner, const std::string& text, const std::string& caption,
                        unsigned flags) = 0;
    // An open, save or folder chooser; *path is set only on Ok.
    virtual ChooserResult ChooseFile(QWidget* owner, ChooserKind kind, const FileChooserRequest& request,
                                     std::string* path) = 0;
    // The print dialog on printer, whose document name is the job's title;
    // choices made there stay on the printer. True to print.
    virtual bool PrintDialog(QWidget* owner, QPrinter& printer, const PrintPageRange& range) = 0;
    // The page setup dialog on printer; true when confirmed.
    virtual bool PageSetup(QWidget* owner, QPrinter& printer) = 0;
    // Help topic context (0 = contents), shown beside requester's window.
    virtual void Help(QWidget* requester, int context) = 0;
};
