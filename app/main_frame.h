#pragma once

#include <map>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "ui/qt/command_table.h"
#include "ui/qt/frame_services.h"

class QAction;
class QMenu;
class QToolBar;
class QWidgetAction;
class TFindField;
class TKeyIndicators;
class TRecentMenu;
class TMainWin;

// The frame window: menu, tool bar, status bar and the MDI client TMainWin.
// Every command id has one QAction shared by menu and tool bar; its enabled
// state is whatever the route (active child, its hosted dialog, TMainWin, the
// frame) says about the id.
class TMainFrame : public QMainWindow, public CommandTarget, public FrameServices {
    Q_OBJECT

public:
    // Takes ownership of client.
    explicit TMainFrame(TMainWin* client);
    ~TMainFrame() override;

    TMainWin* Client() const { return client_; }
    QToolBar* ControlBar() const { return toolBar_; }
    TFindField* FindField() const { return findField_; }
    TRecentMenu* RecentMenu() const { return recentMenu_; }

    // The action of a command id, made on first use for ids outside the menu
    // (the preview's tool bar buttons).
    QAction* Action(int id);

    // Tool bar buttons by command id, 0 for a 6-pixel gap. Child windows with a
    // tool bar of their own swap it in and restore the standard one.
    static const std::vector<int>& StandardToolBarLayout();
    // Starts decoding the window icon and the standard tool bar's glyphs on a
    // thread of their own, to be ready when a frame is built.
    static void PrefetchImages();
    void SetToolBarLayout(const std::vector<int>& layout) override;
    void RestoreStandardToolBar() override { SetToolBarLayout(StandardToolBarLayout()); }
    QStatusBar* StatusBar() override { return statusBar(); }

    // The targets a command visits, in order.
    std::vector<CommandTarget*> Route() const;
    // Sends id along the route, then brings every action's state up to date.
    // While the program is busy every command is refused.
    bool DispatchCommand(int id);
    void UpdateCommandStates() override;

    CommandState QueryCommand(int id) override;
    bool ExecuteCommand(int id) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Catalogue files dropped on the frame open as with Open; while the
    // program is busy they wait until it is done.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenu();
    void BuildStatusBar();
    // The Find field (Ctrl+F) at the end of the tool bar.
    void BuildFindField();
    QMenu* AddPopup(const char* title, const std::vector<int>& items);  // 0 = separator
    // Lists the open children below the Window commands, the active one checked.
    void RefreshWindowList();
    // Ctrl+F6 and Ctrl+Shift+F6, which have no menu item (a child's own
    // system menu has Ctrl+F4 and Ctrl+W).
    void BuildWindowKeys();
    void ActivateNextChild();
    void ActivatePreviousChild();
    // Drops a menu title's mnemonic while the active child's dialog has the letter.
    void ShareMenuMnemonics();

    bool Busy() const;
    void BusyEnded();
    bool HasChildren() const;
    void CmExit();
    void CmCascade();
    void CmTile();
    void CmArrangeIcons();
    void CmCloseAll();
    static const CommandTable<TMainFrame>& Commands();

    TMainWin* client_;
    QToolBar* toolBar_ = nullptr;
    TKeyIndicators* indicators_ = nullptr;
    TFindField* findField_ = nullptr;
    QWidgetAction* findAction_ = nullptr;
    TRecentMenu* recentMenu_ = nullptr;
    std::map<int, QAction*> actions_;
    QMenu* windowMenu_ = nullptr;
    std::vector<QAction*> windowListActions_;
    std::vector<QString> menuTitles_;     // as built, with their mnemonics
    std::vector<std::string> heldDrops_;  // dropped while busy
};
