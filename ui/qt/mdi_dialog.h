#pragma once

#include <string>

#include <QDialog>

#include "ui/qt/child_window_services.h"
#include "ui/qt/command_table.h"

class AppContext;
class TBaseMDIChild;

// A dialog that lives as the client of an MDI child instead of as a window of
// its own. It closes only with its child: OK, Cancel, Enter and Escape leave it
// open. A click into it brings its child to the top. F1 and command 130 Help
// open its help context, like TBaseMDIChild's.
class TMDIDialog : public QDialog, public CommandTarget {
    Q_OBJECT

public:
    explicit TMDIDialog(AppContext& context);
    ~TMDIDialog() override;

    // Puts the dialog into a new child of the context's MDI area titled title,
    // sized to the dialog, and shows it; sizeKey as for RememberSizeAs.
    TBaseMDIChild* HostIn(const QString& title, const char* sizeKey = nullptr);

    AppContext& Context() const { return services_.Context(); }
    // The hosting child; null until the dialog is hosted.
    TBaseMDIChild* HostingChild() const;

    int ShowMessage(const std::string& text, unsigned flags);
    int ShowMessageRes(int id, unsigned flags, const char* arg1 = nullptr, const char* arg2 = nullptr);
    // Sets the caption of the hosting child.
    void SetCaptionRes(int id, const char* arg1 = nullptr, const char* arg2 = nullptr);

    void SetHelpContext(int context) { services_.SetHelpContext(context); }
    void ShowHelp();

    // The close question; yes unless a subclass asks its own. Asking never
    // closes anything: a round of questions closes its windows only once all
    // have agreed.
    virtual bool CanClose() { return true; }
    // The round of close questions is over and this dialog stays open: the
    // next round asks again.
    virtual void EndCloseRound() {}

    // Only Help, when there is a help context; a subclass with commands of
    // its own derives through WithCommandTable.
    CommandState QueryCommand(int id) override;
    bool ExecuteCommand(int id) override;

    // A hosted dialog never ends itself.
    void done(int) override {}
    void accept() override {}
    void reject() override {}

protected:
    // Activates and raises the hosting child.
    void BringChildToTop();
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ChildWindowServices services_;
};
