#pragma once

#include <functional>
#include <string>
#include <vector>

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
    // Gets the chooser set up but not shown; may change its choice; true confirms.
    std::function<bool(TFontChooser& chooser)> answerFont;
    // May change the printer (an output file, copies); true prints.
    std::function<bool(QPrinter& printer)> answerPrintDialog;
    std::function<bool(QPrinter& printer)> answerPageSetup;

    std::vector<PromptedMessage> messages;
    std::vector<FileChooserRequest> chooserRequests;
    std::vector<PrintPageRange> printDialogRanges;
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
    bool ChooseFont(TFontChooser& chooser) override { return answerFont && answerFont(chooser); }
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

    void Clear() {
        messages.clear();
        chooserRequests.clear();
        printDialogRanges.clear();
        helpContexts.clear();
        helpRequesters.clear();
    }
};
