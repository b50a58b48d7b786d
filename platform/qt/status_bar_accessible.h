#pragma once

class QStatusBar;

// Makes bar's current message its accessible text (value and text
// interface), and tells assistive technology each time it changes, so that a
// screen reader hears the folder path, the hit count or a scan's progress.
// Call before anything names the bar: its accessible object is made then.
void InstallStatusBarAccessible(QStatusBar* bar);
