#pragma once

#include <thread>

// What start-up does ahead of the frame, so that its first paint need not
// wait: the font configuration (fontconfig's files and caches, some
// milliseconds of work) loads on a thread of its own while Qt connects to the
// display; once the application exists, its style is wrapped in FrameStyle
// and the frame's images are decoded while the frame is set up.
class StartupWarmUp {
public:
    // Made before the QApplication.
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

    // Once the QApplication is made: wraps its style, starts decoding the
    // frame's images and waits until the font configuration is loaded.
    void ApplicationMade();

private:
    void WaitForFonts();

    std::thread fonts_;
};
