#pragma once

#include <QPointer>

#include "ui/qt/prompter.h"

class THelpWindow;

// The prompter of the running program: the desktop's message boxes, choosers
// and print dialogs, our own dialogs shown modal, and the one help window of
// the run.
class TDesktopPrompter : public Prompter {
public:
    TDesktopPrompter();
    ~TDesktopPrompter() override;

    int Message(QWidget* owner, const std::string& text, const std::string& caption, unsigned flags) override;
    ChooserResult ChooseFile(QWidget* owner, ChooserKind kind, const FileChooserRequest& request,
                             std::string* path) override;
    int RunDialog(QDialog& dialog) override;
    bool PrintDialog(QWidget* owner, QPrinter& printer, const PrintPageRange& range) override;
    bool PageSetup(QWidget* owner, QPrinter& printer) override;
    void Help(QWidget* requester, int context) override;

private:
    QPointer<THelpWindow> help_;
};
