#pragma once

#include <memory>

class QPrinter;
class QStatusBar;
class QToolBar;
class TMainFrame;
class TMainWin;

struct StartOptions {
    bool minimized = false;    // started with --minimized: stay so, else maximised
    bool showAboutBox = true;  // the start-up picture
};

// The application object: one per run. Owns the printer every print job and
// the page setup share, and the frame window. A QApplication must exist.
class TMyApp {
public:
    TMyApp();
    ~TMyApp();
    TMyApp(const TMyApp&) = delete;
    TMyApp& operator=(const TMyApp&) = delete;

    // The one running instance, for windows that need their application.
    static TMyApp* Instance();

    // Builds TMainWin and the frame around it and loads the settings.
    void InitMainWindow(const StartOptions& options);
    // Shows the frame maximised, or minimised when so started.
    void ShowMainWindow();

    // The application printer; a missing one is created.
    QPrinter& GetPrinter();

    QToolBar* GetControlBar() const;
    QStatusBar* GetStatusBar() const;
    TMainFrame* GetFrame() const { return frame_.get(); }
    TMainWin* GetMainWin() const;

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<TMainFrame> frame_;
    StartOptions options_;
};
