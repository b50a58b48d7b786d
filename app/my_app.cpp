#include "app/my_app.h"

#include <QPrinter>
#include <QStatusBar>

#include "app/main_frame.h"
#include "app/main_win.h"

namespace {
TMyApp* g_instance = nullptr;
}

TMyApp::TMyApp() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    g_instance = this;
}

TMyApp::~TMyApp() {
    frame_.reset();
    if (g_instance == this) g_instance = nullptr;
}

TMyApp* TMyApp::Instance() {
    return g_instance;
}

void TMyApp::InitMainWindow(const StartOptions& options) {
    options_ = options;
    auto* client = new TMainWin(*this);
    frame_ = std::make_unique<TMainFrame>(*this, client);
    client->SetupWindow(options.showAboutBox);
}

void TMyApp::ShowMainWindow() {
    if (options_.minimized)
        frame_->showMinimized();
    else
        frame_->showMaximized();
}

QPrinter& TMyApp::GetPrinter() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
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
