#pragma once

#include <string>

#include <QMdiSubWindow>
#include <QPointer>

#include "ui/qt/child_window_services.h"
#include "ui/qt/command_table.h"

class AppContext;

// Base of every MDI child window. Puts itself into the context's MDI area,
// shows message boxes under the program title, sets captions from the string
// table, answers F1 and command 130 Help with its help context, and takes part
// in command routing; a subclass with commands of its own derives through
// WithCommandTable. A child that hosts a TMDIDialog passes the close question
// on to it.
class TBaseMDIChild : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT

public:
    // Adds the child to context.ChildArea(); client (may be null) becomes its widget.
    explicit TBaseMDIChild(AppContext& context, const QString& title = QString(), QWidget* client = nullptr);
    ~TBaseMDIChild() override;

    AppContext& Context() const { return services_.Context(); }

    int ShowMessage(const std::string& text, unsigned flags);
    int ShowMessageRes(int id, unsigned flags, const char* arg1 = nullptr, const char* arg2 = nullptr);
    void SetCaptionRes(int id, const char* arg1 = nullptr, const char* arg2 = nullptr);
    // Large and small icon by resource name ("ICON_MDIWIN", "ICON_SEARCH", ...).
    void SetChildIcon(const char* name);

    // The help topic of F1 and of command 130; 0 = none (Help goes on to the frame).
    void SetHelpContext(int context) { services_.SetHelpContext(context); }
    // Opens the help topic of this child.
    void ShowHelp();

    // Moves the child wholly into its area's view (the area may have placed
    // it partly outside), shrinking it only where it is larger than the view.
    void KeepInsideArea();

    // The settings key under which this kind of child remembers its size
    // between runs; a child shown the first time takes the size remembered.
    void RememberSizeAs(const char* key) { sizeKey_ = key; }
    bool SizeRemembered() const { return sizeRemembered_; }
    // At least two thirds of the area in each direction (never more than
    // the area), so that a cascade leaves every child usable.
    QSize sizeHint() const override;

    // May the child close? Asked before it closes; a hosted TMDIDialog answers.
    // Asking closes nothing.
    virtual bool CanClose();
    // The round of close questions ended without closing this child (one of
    // the round refused); an answer given in it counts no longer.
    virtual void EndCloseRound();
    // Closes without asking again (the question was already answered).
    void CloseApproved();

    // Only Help, when there is a help context.
    CommandState QueryCommand(int id) override;
    bool ExecuteCommand(int id) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The first time: the size remembered, or one large enough to use, and
    // a place one title bar below and right of the child active before;
    // then FirstShown.
    void showEvent(QShowEvent* event) override;
    // Called once, when the child is first shown, after it was placed.
    virtual void FirstShown() {}
    // Whether the child has been shown (and placed).
    bool WasShown() const { return wasShown_; }

private:
    QSize Room() const;
    void Place();

    ChildWindowServices services_;
    bool closeApproved_ = false;
    const char* sizeKey_ = nullptr;
    bool sizeRemembered_ = false;
    bool wasShown_ = false;
    QPointer<QMdiSubWindow> activeBefore_;
};
