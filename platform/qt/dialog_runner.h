#pragma once

class QDialog;

// Runs a modal dialog its caller has set up and answers the dialog's result
// (QDialog::Accepted or Rejected, or the button code of a message box). The
// running program shows the dialog and waits; tests answer it on the spot.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    virtual int RunDialog(QDialog& dialog) = 0;
};
