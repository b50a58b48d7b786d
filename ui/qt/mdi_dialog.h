#pragma once

#include <string>

#include <QDialog>

#include "ui/qt/command_table.h"

class TBaseMDIChild;
class TMainWin;
class TMyApp;

// A dialog that lives as the client of an MDI child instead of as a window of
// its own. It closes only with its child: OK, Cancel, Enter and Escape leave it
// open. A click into it brings its child to the top.
class TMDIDialog : public QDialog, public CommandTarget {
    Q_OBJECT

public:
    explicit TMDIDialog(QWidget* parent = nullptr);
    ~TMDIDialog() override;

    // Puts the dialog into a new child of mainWin titled title, sized to the
    // dialog, and shows it.
    TBaseMDIChild* HostIn(TMainWin& mainWin, const QString& title);

    TMyApp& App() const { return *app_; }
    // The MDI client above the hosting child; null until the dialog is hosted.
    TMainWin* MainWin() const;
    QWidget* HostingChild() const { return parentWidget(); }

    int ShowMessage(const std::string& text, unsigned flags) const;
    int ShowMessageRes(int id, unsigned flags, const char* arg1 = nullptr, const char* arg2 = nullptr) const;
    // Sets the caption of the hosting child.
    void SetCaptionRes(int id, const char* arg1 = nullptr, const char* arg2 = nullptr);

    void SetHelpContext(int context) { helpContext_ = context; }
    int HelpContext() const { return helpContext_; }

    // The close question; yes unless a subclass asks its own.
    virtual bool CanClose() { return true; }

    CommandState QueryCommand(int id) override;
    bool ExecuteCommand(int id) override;

    // A hosted dialog never ends itself.
    void done(int) override {}
    void accept() override {}
    void reject() override {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BringChildToTop();

    TMyApp* app_;
    int helpContext_ = 0;
};
