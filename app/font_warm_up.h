#pragma once

#include <thread>

// Loads the font configuration (fontconfig's files and caches, some
// milliseconds of work) on a thread of its own while the application connects
// to the display, so that the first text the frame lays out need not wait for
// it. Without fontconfig it does nothing.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits until the configuration is loaded.
    void Wait();

private:
    std::thread thread_;
};
