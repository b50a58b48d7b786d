#include "app/desktop_prompter.h"

#include <QDialog>

#include "platform/qt/qt_message_box.h"
#include "render/qt/page_setup.h"
#include "render/qt/print_dialog_stand_in.h"
#include "ui/qt/help_window.h"

TDesktopPrompter::TDesktopPrompter() = default;

TDesktopPrompter::~TDesktopPrompter() {
    delete help_.data();
}

int TDesktopPrompter::Message(QWidget* owner, const std::string& text, const std::string& caption,
                              unsigned flags) {
    return ShowQtMessageBox(*this, owner, text, caption, flags);
}

ChooserResult TDesktopPrompter::ChooseFile(QWidget* owner, ChooserKind kind,
                                           const FileChooserRequest& request, std::string* path) {
    return RunFileChooser(*this, owner, kind, request, path);
}

int TDesktopPrompter::RunDialog(QDialog& dialog) {
    return dialog.exec();
}

bool TDesktopPrompter::PrintDialog(QWidget* owner, QPrinter& printer, const PrintPageRange& range) {
    return ShowQtPrintDialog(*this, owner, printer, range);
}

bool TDesktopPrompter::PageSetup(QWidget* owner, QPrinter& printer) {
    return ShowQtPageSetup(*this, owner, printer);
}

void TDesktopPrompter::Help(QWidget* requester, int context) {
    if (!help_) help_ = new THelpWindow;
    help_->ShowFor(requester, context);
}
