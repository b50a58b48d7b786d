#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/start_options.h"
#include "platform/system_colors.h"

class AppContext;
class Prompter;
class RecentCatalogs;
class QStatusBar;
class QToolBar;
class TMainFrame;
class TMainWin;

// The application object: one per run. Owns the application context (printer,
// current defaults, prompter) that every window is handed, and the frame
// window. A QApplication must exist.
class TMyApp {
public:
    // Asks the user through prompter, or through the desktop's dialogs when
    // it is null; a prompter handed in must outlive the application, and so
    // must the system colours that labels and saved fonts are resolved with.
    explicit TMyApp(Prompter* prompter = nullptr, const SystemColors& colors = SystemColors::Classic());
    ~TMyApp();
    TMyApp(const TMyApp&) = delete;
    TMyApp& operator=(const TMyApp&) = delete;

    // Builds TMainWin and the frame around it and loads the settings.
    void InitMainWindow(const StartOptions& options);
    // Shows the frame maximised, or minimised when so started.
    void ShowMainWindow();
    // Opens the catalogues named on the command line; the start-up picture
    // follows their messages, and does not come at all when there were some.
    void OpenCatalogs(const std::vector<std::string>& paths, bool reportedBefore = false);

    // The session is ending (logout): asks, where it may, every window as
    // closing the frame does. False keeps the session (a long job runs, or a
    // window refused).
    bool SessionMayEnd(bool mayAsk);

    AppContext& Context() const { return *context_; }
    QToolBar* GetControlBar() const;
    QStatusBar* GetStatusBar() const;
    TMainFrame* GetFrame() const { return frame_.get(); }
    TMainWin* GetMainWin() const;

private:
    std::unique_ptr<Prompter> ownPrompter_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<RecentCatalogs> recent_;
    std::unique_ptr<TMainFrame> frame_;
    StartOptions options_;
};
