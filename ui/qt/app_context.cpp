#include "ui/qt/app_context.h"

#include <filesystem>
#include <system_error>

#include <QPrinter>

#include "resources/string_table.h"
#include "ui/qt/frame_services.h"
#include "ui/qt/prompter.h"

AppContext::AppContext(Prompter& prompter, const SystemColors& colors)
    : prompter_(prompter), colors_(colors) {}

AppContext::~AppContext() = default;

QPrinter& AppContext::Printer() {
    // Looking up the printers takes longer than the rest of start-up together.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool AppContext::LoadSettings() {
    const bool read = settings_.Load();
    sheet_ = settings_.Sheet();
    defaults_ = settings_.Defaults();
    return read;
}

bool AppContext::SaveSheet() {
    return settings_.SaveSheet(sheet_);
}

bool AppContext::SaveLabelDefaults(LabelKind kind) {
    return settings_.SaveLabelDefaults(kind, defaults_.Format(kind), defaults_.Fonts(kind), colors_);
}

ChooserResult AppContext::ChooseFile(QWidget* owner, ChooserKind kind, const char* purpose,
                                     FileChooserRequest request, std::string* path) {
    const std::string folder = Remembered(purpose);
    if (!folder.empty() && (request.initialFolder.empty() || request.initialFolder[0] != '/'))
        request.initialFolder = request.initialFolder.empty() ? folder : folder + "/" + request.initialFolder;
    const ChooserResult result = prompter_.ChooseFile(owner, kind, request, path);
    if (result == ChooserResult::Ok && !path->empty()) {
        std::error_code error;
        const std::filesystem::path chosen(*path);
        Remember(purpose, std::filesystem::is_directory(chosen, error) ? chosen.string()
                                                                       : chosen.parent_path().string());
    }
    return result;
}

QStatusBar* AppContext::StatusBar() const {
    return frame_ ? frame_->StatusBar() : nullptr;
}

void AppContext::UpdateCommandStates() const {
    if (frame_) frame_->UpdateCommandStates();
}

int AppContext::ShowMessage(QWidget* owner, const std::string& text, unsigned flags) const {
    return prompter_.Message(owner, text, ResourceString(StringId::ProgramTitle), flags);
}

int AppContext::ShowMessageRes(QWidget* owner, int id, unsigned flags, const char* arg1,
                               const char* arg2) const {
    return ShowMessage(owner, FormatResourceString(id, 255, arg1, arg2), flags);
}

void AppContext::ShowHelp(QWidget* requester, int context) const {
    prompter_.Help(requester, context);
}
