#include "app/my_app.h"

#include <QApplication>
#include <QSessionManager>
#include <QStatusBar>

#include "app/desktop_prompter.h"
#include "app/main_frame.h"
#include "app/main_win.h"
#include "catalog/qt/catalog_window.h"
#include "platform/message_box.h"
#include "settings/recent_catalogs.h"
#include "ui/qt/app_context.h"
#include "ui/qt/busy_state.h"

TMyApp::TMyApp(Prompter* prompter, const SystemColors& colors) {
    if (!prompter) {
        ownPrompter_ = std::make_unique<TDesktopPrompter>();
        prompter = ownPrompter_.get();
    }
    context_ = std::make_unique<AppContext>(*prompter, colors);
}

TMyApp::~TMyApp() {
    context_->SetRecent(nullptr);
    context_->SetFrame(nullptr);
    frame_.reset();
    context_->SetChildArea(nullptr);
}

void TMyApp::InitMainWindow(const StartOptions& options) {
    options_ = options;
    recent_ = std::make_unique<RecentCatalogs>();
    recent_->Load();
    context_->SetRecent(recent_.get());
    auto* client = new TMainWin(*context_);
    frame_ = std::make_unique<TMainFrame>(client);
    context_->SetChildArea(client);
    context_->SetFrame(frame_.get());
    client->SetupWindow(options.showAboutBox);
    // Logging out asks every changed catalogue, as closing the frame does;
    // Cancel keeps the session and the program running.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, client, [this](QSessionManager& manager) {
        const bool mayAsk = manager.allowsInteraction();
        const bool mayEnd = SessionMayEnd(mayAsk);
        if (mayAsk) manager.release();
        if (!mayEnd) manager.cancel();
    });
}

bool TMyApp::SessionMayEnd(bool mayAsk) {
    const BusyState& busy = context_->Busy();
    if (busy.Running()) {
        if (mayAsk)
            context_->ShowMessage(frame_.get(),
                                  busy.What() + "\nLet it finish or cancel it, then log out again.",
                                  MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
        return false;
    }
    return !mayAsk || GetMainWin()->CloseChildren();
}

void TMyApp::ShowMainWindow() {
    if (options_.minimized)
        frame_->showMinimized();
    else
        frame_->showMaximized();
}

void TMyApp::OpenCatalogs(const std::vector<std::string>& paths, bool reportedBefore) {
    TMainWin* client = GetMainWin();
    client->HoldAboutBox();
    bool reported = reportedBefore;
    for (const std::string& path : paths) {
        bool said = false;
        TCatalogWindow::OpenFile(*context_, path, &said);
        reported = reported || said;
    }
    client->ReleaseAboutBox(reported);
}

QToolBar* TMyApp::GetControlBar() const {
    return frame_ ? frame_->ControlBar() : nullptr;
}

QStatusBar* TMyApp::GetStatusBar() const {
    return frame_ ? frame_->statusBar() : nullptr;
}

TMainWin* TMyApp::GetMainWin() const {
    return frame_ ? frame_->Client() : nullptr;
}
