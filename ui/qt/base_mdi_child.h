#pragma once

#include <string>

#include <QMdiSubWindow>

#include "ui/qt/command_table.h"

class TMainWin;
class TMyApp;

// Base of every MDI child window. Knows its application and TMainWin, shows
// message boxes under the program title, sets captions from the string table,
// and takes part in command routing through its subclass's command table.
// A child that hosts a TMDIDialog passes the close question on to it.
class TBaseMDIChild : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT

public:
    // Adds the child to parent's area; client (may be null) becomes its widget.
    explicit TBaseMDIChild(TMainWin* parent, const QString& title = QString(), QWidget* client = nullptr);
    ~TBaseMDIChild() override;

    TMyApp& App() const { return *app_; }
    TMainWin& MainWin() const { return *mainWin_; }

    int ShowMessage(const std::string& text, unsigned flags) const;
    int ShowMessageRes(int id, unsigned flags, const char* arg1 = nullptr, const char* arg2 = nullptr) const;
    void SetCaptionRes(int id, const char* arg1 = nullptr, const char* arg2 = nullptr);
    // Large and small icon by resource name ("ICON_MDIWIN", "ICON_SEARCH", ...).
    void SetChildIcon(const char* name);

    // The help topic of F1 and of command 130 where the subclass routes it; 0 = none.
    void SetHelpContext(int context) { helpContext_ = context; }
    int HelpContext() const { return helpContext_; }

    // May the child close? Asked before it closes; a hosted TMDIDialog answers.
    virtual bool CanClose();
    // Closes without asking again (the question was already answered).
    void CloseApproved();

    CommandState QueryCommand(int id) override;
    bool ExecuteCommand(int id) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TMyApp* app_;
    TMainWin* mainWin_;
    int helpContext_ = 0;
    bool closeApproved_ = false;
};
