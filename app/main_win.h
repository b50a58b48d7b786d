#pragma once

#include <functional>

#include <QMdiArea>

#include "label/label_kind.h"
#include "ui/qt/command_table.h"

class AppContext;
class QToolBar;

// The frame's MDI client: parent of every child window. Runs the commands that
// need no child window; the current defaults they edit are the context's.
class TMainWin : public QMdiArea, public CommandTarget {
    Q_OBJECT

public:
    explicit TMainWin(AppContext& context);
    ~TMainWin() override;

    // Loads the sheet settings, then the label defaults; then, when asked,
    // shows the about box as soon as the frame is shown and not minimised
    // (a frame started minimised gets it when it is first restored).
    void SetupWindow(bool postAboutBox);
    // While held, the start-up picture waits (the command line's catalogues
    // are being opened); released, it comes, or never when dropped.
    void HoldAboutBox() { aboutBoxHeld_ = true; }
    void ReleaseAboutBox(bool drop);

    AppContext& Context() const { return context_; }
    // The frame's tool bar, repainted whenever the client gains the focus.
    void SetControlBar(QToolBar* bar) { controlBar_ = bar; }

    // Asks every child whether it may close; closes them all only when none refuses.
    bool CanCloseChildren();
    bool CloseChildren();
    // The round is over with children left open: their answers count no longer.
    void EndCloseRound();
    // Lines the minimised children up along the bottom edge.
    void ArrangeIcons();
    // The children that are not minimised, each at its size hint, one title
    // bar below and right of the one under it, the active one on top.
    void Cascade();
    // Writes the window sizes and chooser folders remembered in the run; a
    // file that cannot be written is reported.
    void SaveRemembered();

    CommandState QueryCommand(int id) override;
    bool ExecuteCommand(int id) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CmNewCatalog();
    void CmOpen();
    void CmHelp();
    void CmPageSetup();
    void CmFormSetup();
    // A label for a folder that is in no catalogue.
    void CmQuickBooklet();
    void CmQuickInlay();
    void CmInlayProperties();
    void CmBookletProperties();
    void EditLabelDefaults(LabelKind kind);
    // Saves with save; a settings file that holds no settings text is
    // replaced only once the user agreed, any other failure is reported.
    void SaveSettings(const std::function<bool()>& save);
    void ReportSettingsProblem();
    void CmVersionInfo();
    void CmAbout();
    // Posts the start-up picture once the frame is on the screen, not minimised.
    void PostAboutBoxWhenShown();
    static const CommandTable<TMainWin>& Commands();

    AppContext& context_;
    QToolBar* controlBar_ = nullptr;
    bool aboutBoxPending_ = false;
    bool aboutBoxHeld_ = false;
};
