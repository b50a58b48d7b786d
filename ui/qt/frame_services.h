#pragma once

#include <vector>

class QStatusBar;

// What the frame window offers the windows inside it, without their knowing
// the frame: its status bar, its tool bar and the enabled state of commands.
class FrameServices {
public:
    virtual ~FrameServices() = default;

    virtual QStatusBar* StatusBar() = 0;
    // Tool bar buttons by command id, 0 for a gap; a child with a tool bar of
    // its own swaps it in while active and restores the standard one.
    virtual void SetToolBarLayout(const std::vector<int>& layout) = 0;
    virtual void RestoreStandardToolBar() = 0;
    // Asks the command route again after a change that may enable or disable
    // commands (a new selection, a modified catalogue).
    virtual void UpdateCommandStates() = 0;
};
