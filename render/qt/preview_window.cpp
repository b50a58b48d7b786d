#include "render/qt/preview_window.h"

#include <algorithm>
#include <string>

#include <QCloseEvent>
#include <QCursor>
#include <QMdiArea>
#include <QPrinter>

#include "render/qt/preview_owner.h"
#include "render/qt/preview_view.h"
#include "render/qt/qpainter_surface.h"
#include "resources/string_table.h"
#include "ui/qt/app_context.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/frame_services.h"
#include "ui/qt/help_ids.h"

TPreviewWindow::TPreviewWindow(AppContext& context, Printout* printout)
    : WithCommandTable(context), view_(new TPreviewView(context.Printer())) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWidget(view_);
    SetChildIcon("ICON_PREVIEW");
    SetHelpContext(HelpTopic::PagePreview);
    RememberSizeAs("PreviewWindow");
    view_->SetPrintout(printout);
    connect(view_, &TPreviewView::viewChanged, this, [this] {
        RefreshCaption();
        Context().UpdateCommandStates();
    });
    connect(this, &QMdiSubWindow::windowStateChanged, this, &TPreviewWindow::ActivationChanged);
}

TPreviewWindow::~TPreviewWindow() = default;

void TPreviewWindow::AttachOwner(PreviewOwner* owner, bool ownerMaximized) {
    owner_ = owner;
    ownerWasMaximized_ = ownerMaximized;
}

void TPreviewWindow::ReplacePrintout(Printout* printout) {
    view_->SetPrintout(printout);
    show();
    if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
    raise();
    view_->setFocus();
}

Printout* TPreviewWindow::CurrentPrintout() const {
    return view_->CurrentPrintout();
}

int TPreviewWindow::Page() const {
    return view_->Page();
}

int TPreviewWindow::PageCount() const {
    return view_->PageCount();
}

int TPreviewWindow::Zoom() const {
    return view_->Zoom();
}

void TPreviewWindow::RefreshCaption() {
    if (view_->PageCount() < 0) {
        setWindowTitle(QString());
    } else {
        const std::string page = std::to_string(view_->Page());
        const std::string count = std::to_string(view_->PageCount());
        SetCaptionRes(StringId::PageViewCaption, page.c_str(), count.c_str());
    }
    view_->setAccessibleName(windowTitle());
}

const std::vector<int>& TPreviewWindow::ToolBarLayout() {
    using namespace CommandId;
    static const std::vector<int> layout = {
        Print, 0, ZoomIn, ZoomOut, 0, FirstPage, PreviousPage, NextPage, LastPage, 0, ClosePageView};
    return layout;
}

void TPreviewWindow::ActivationChanged(Qt::WindowStates oldState, Qt::WindowStates newState) {
    FrameServices* frame = Context().Frame();
    if (!frame) return;
    const bool was = oldState.testFlag(Qt::WindowActive), is = newState.testFlag(Qt::WindowActive);
    if (is && !was) {
        frame->SetToolBarLayout(ToolBarLayout());
        ownToolBar_ = true;
    } else if (was && !is && ownToolBar_) {
        frame->RestoreStandardToolBar();
        ownToolBar_ = false;
    }
}

void TPreviewWindow::closeEvent(QCloseEvent* event) {
    // Out of the maximised state before the area activates the next child,
    // which would otherwise take that state over.
    const bool restore = !ownerWasMaximized_ && isMaximized();
    if (restore) showNormal();
    TBaseMDIChild::closeEvent(event);
    if (!event->isAccepted()) {
        if (restore) showMaximized();
        return;
    }
    if (ownToolBar_ && Context().Frame()) Context().Frame()->RestoreStandardToolBar();
    ownToolBar_ = false;
    if (owner_ && !ownerTold_) {
        ownerTold_ = true;
        owner_->PreviewClosed();
    }
}

void TPreviewWindow::FirstShown() {
    if (isMaximized() || SizeRemembered()) return;
    // A window of the printer page's shape, as large as most of the area,
    // wholly inside it wherever the area put it.
    QMdiArea* area = mdiArea();
    if (!area) return;
    const QSize room = area->viewport()->size() * 9 / 10;
    const DeviceCaps caps = QPainterSurface::CapsOf(&Context().Printer());
    const double aspect = caps.vertRes > 0 ? static_cast<double>(caps.horzRes) / caps.vertRes : 0.7;
    int height = room.height();
    int width = static_cast<int>(height * aspect);
    if (width > room.width()) {
        width = room.width();
        height = static_cast<int>(width / aspect) + 60;  // the caption and the scroll bar
    }
    resize(std::max(240, width), std::max(200, std::min(height, room.height())));
    const int x = std::clamp(pos().x(), 0, std::max(0, room.width() - this->width()));
    const int y = std::clamp(pos().y(), 0, std::max(0, room.height() - this->height()));
    move(x, y);
}

QPoint TPreviewWindow::MouseInView() const {
    return view_->viewport()->mapFromGlobal(QCursor::pos());
}

void TPreviewWindow::CmFirstPage() {
    view_->FirstPage();
}

void TPreviewWindow::CmPreviousPage() {
    view_->PreviousPage();
}

void TPreviewWindow::CmNextPage() {
    view_->NextPage();
}

void TPreviewWindow::CmLastPage() {
    view_->LastPage();
}

void TPreviewWindow::CmZoomIn() {
    view_->ZoomIn(MouseInView());
}

void TPreviewWindow::CmZoomOut() {
    view_->ZoomOut(MouseInView());
}

void TPreviewWindow::CmPrint() {
    owner_->PrintCurrent();
}

void TPreviewWindow::CmClose() {
    close();
}

bool TPreviewWindow::CanGoBack() const {
    return view_->Page() > 1;
}

bool TPreviewWindow::CanGoOn() const {
    return view_->PageCount() > view_->Page();
}

bool TPreviewWindow::CanZoomIn() const {
    return view_->Zoom() < PreviewGeometry::kMaxZoom;
}

bool TPreviewWindow::CanZoomOut() const {
    return view_->Zoom() > PreviewGeometry::kMinZoom;
}

const CommandTable<TPreviewWindow>& TPreviewWindow::Commands() {
    using namespace CommandId;
    static const CommandTable<TPreviewWindow> table = {
        {FirstPage, &TPreviewWindow::CmFirstPage, &TPreviewWindow::CanGoBack},
        {PreviousPage, &TPreviewWindow::CmPreviousPage, &TPreviewWindow::CanGoBack},
        {NextPage, &TPreviewWindow::CmNextPage, &TPreviewWindow::CanGoOn},
        {LastPage, &TPreviewWindow::CmLastPage, &TPreviewWindow::CanGoOn},
        {ZoomIn, &TPreviewWindow::CmZoomIn, &TPreviewWindow::CanZoomIn},
        {ZoomOut, &TPreviewWindow::CmZoomOut, &TPreviewWindow::CanZoomOut},
        {Print, &TPreviewWindow::CmPrint, &TPreviewWindow::HasOwner},
        {ClosePageView, &TPreviewWindow::CmClose},
    };
    return table;
}
