#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QPageLayout>
#include <QPrinter>

#include "platform/message_box.h"
#include "ui/qt/prompter.h"

// One message box as it was asked for.
struct PromptedMessage {
    std::string text;
    std::string caption;
    unsigned flags;
};

// A prompter that answers instead of a person and keeps what was asked. Each
// answer left unset takes the default: a message box its default answer (OK,
// or Yes where there is one), every chooser and dialog Cancel.
class ScriptedPrompter : public Prompter {
public:
    std::function<int(const PromptedMessage& message)> answerMessage;
    std::function<ChooserResult(ChooserKind kind, const FileChooserRequest& request, std::string* path)>
        answerChooser;
    // Gets each dialog handed to RunDialog shown, without an event loop of its
    // own: fills its controls and presses its buttons or keys (or accepts or
    // rejects it). RunDialog returns what the dialog was left with; a dialog
    // the answer leaves open is cancelled.
    std::function<void(QDialog& dialog)> answerDialog;
    // May change the printer (an output file, copies); true prints.
    std::function<bool(QPrinter& printer)> answerPrintDialog;
    std::function<bool(QPrinter& printer)> answerPageSetup;

    std::vector<PromptedMessage> messages;
    std::vector<FileChooserRequest> chooserRequests;
    std::vector<PrintPageRange> printDialogRanges;
    std::vector<QString> dialogs;  // the class of each dialog run
    std::vector<int> helpContexts;
    std::vector<QWidget*> helpRequesters;

    int Message(QWidget*, const std::string& text, const std::string& caption, unsigned flags) override {
        messages.push_back({text, caption, flags});
        return answerMessage ? answerMessage(messages.back()) : DefaultMessageBoxAnswer(flags);
    }
    ChooserResult ChooseFile(QWidget*, ChooserKind kind, const FileChooserRequest& request,
                             std::string* path) override {
        chooserRequests.push_back(request);
        return answerChooser ? answerChooser(kind, request, path) : ChooserResult::Cancel;
    }
    int RunDialog(QDialog& dialog) override {
        dialogs.push_back(QString::fromLatin1(dialog.metaObject()->className()));
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (answerDialog) answerDialog(dialog);
        if (dialog.isVisible()) dialog.reject();
        return dialog.result();
    }
    bool PrintDialog(QWidget*, QPrinter& printer, const PrintPageRange& range) override {
        printDialogRanges.push_back(range);
        return answerPrintDialog && answerPrintDialog(printer);
    }
    bool PageSetup(QWidget*, QPrinter& printer) override {
        return answerPageSetup && answerPageSetup(printer);
    }
    void Help(QWidget* requester, int context) override {
        helpRequesters.push_back(requester);
        helpContexts.push_back(context);
    }

    // An answer for dialogs of class D: answer gets the dialog and returns true
    // to accept it, false to reject it; any other dialog ends the test run.
    template <class D>
    static std::function<void(QDialog&)> Confirm(std::function<bool(D&)> answer) {
        return [answer = std::move(answer)](QDialog& dialog) {
            auto* typed = qobject_cast<D*>(&dialog);
            if (!typed) qFatal("unexpected dialog %s", dialog.metaObject()->className());
            if (answer(*typed))
                typed->accept();
            else
                typed->reject();
        };
    }

    void Clear() {
        messages.clear();
        chooserRequests.clear();
        printDialogRanges.clear();
        dialogs.clear();
        helpContexts.clear();
        helpRequesters.clear();
    }
};
