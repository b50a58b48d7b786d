#pragma once

#include <vector>

#include "ui/qt/base_mdi_child.h"
#include "ui/qt/with_command_table.h"

class PreviewOwner;
class Printout;
class TPreviewView;

// The page preview: an MDI child showing one sheet of a printout at a time,
// exactly as the application printer would print it, with paging (140-143),
// zoom (144, 145 and the mouse), print (106, through the owner) and close
// (150). Its caption is "Page view: Page n of N" once the pages are counted.
// While it is the active child the frame shows the preview's tool bar, and the
// standard one again when it stops being active or closes.
//
// The printout belongs to the owner (see PreviewOwner), which must keep it
// alive until it replaces it or the preview has closed.
class TPreviewWindow : public WithCommandTable<TPreviewWindow, TBaseMDIChild> {
    Q_OBJECT

public:
    // The commands of this window, asked before the base's.
    static const CommandTable<TPreviewWindow>& Commands();

    TPreviewWindow(AppContext& context, Printout* printout);
    ~TPreviewWindow() override;

    // The window that opened the preview, and whether its own child window was
    // maximised then: if not, the preview leaves the maximised state before it
    // closes, so the owner does not inherit it.
    void AttachOwner(PreviewOwner* owner, bool ownerMaximized);
    // New pages: page 1 of printout, counted anew, the window brought to the top.
    void ReplacePrintout(Printout* printout);

    TPreviewView* View() const { return view_; }
    Printout* CurrentPrintout() const;
    int Page() const;
    int PageCount() const;
    int Zoom() const;

    // Buttons by command id, 0 for a gap.
    static const std::vector<int>& ToolBarLayout();

protected:
    void closeEvent(QCloseEvent* event) override;
    void FirstShown() override;

private:
    void RefreshCaption();
    void ActivationChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    QPoint MouseInView() const;

    void CmFirstPage();
    void CmPreviousPage();
    void CmNextPage();
    void CmLastPage();
    void CmZoomIn();
    void CmZoomOut();
    void CmPrint();
    void CmClose();
    bool CanGoBack() const;
    bool CanGoOn() const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    bool HasOwner() const { return owner_ != nullptr; }

    TPreviewView* view_;
    PreviewOwner* owner_ = nullptr;
    bool ownerWasMaximized_ = true;
    bool ownToolBar_ = false;
    bool ownerTold_ = false;
};
