#include "search/qt/search_window.h"

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

#include "platform/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "resources/string_table.h"
#include "search/qt/search_result_model.h"
#include "ui/qt/app_context.h"
#include "ui/qt/control_ids.h"
#include "ui/qt/help_ids.h"

namespace {
// Records searched between two looks at the clock.
constexpr int64_t kRecordsPerCheck = 16384;
}  // namespace

TSearchWindow::TSearchWindow(AppContext& context, const TDatentraegerList& catalog, const SearchQuery& query,
                             const std::string& catalogFileName)
    : TBaseMDIChild(context), run_(catalog, query) {
    list_ = new QTreeView;
    list_->setObjectName(ControlName(ControlId::Views::List));
    list_->setAccessibleName(UiText::tr("Search results"));
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionsClickable(false);
    connect(list_, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (openHit_ && index.isValid()) openHit_(results_.Get(index.row()));
    });
    model_ = new SearchResultModel(results_, this);
    list_->setModel(model_);
    setWidget(list_);

    SetChildIcon("ICON_SEARCH");
    SetHelpContext(HelpTopic::Search);
    RememberSizeAs("SearchWindow");
    SetCatalogName(catalogFileName);
    resize(640, 360);

    QApplication::setOverrideCursor(Qt::BusyCursor);
    busy_ = true;
    ShowStatus();
    QTimer::singleShot(0, this, &TSearchWindow::RunSlice);
}

TSearchWindow::~TSearchWindow() {
    if (busy_) QApplication::restoreOverrideCursor();
}

void TSearchWindow::SetCatalogName(const std::string& fileName) {
    SetCaptionRes(StringId::SearchCaption, run_.Text(), ShownPath(fileName).c_str());
}

// Searches for one repaint interval, then shows what was found and lets the
// window repaint before the next slice.
void TSearchWindow::RunSlice() {
    QElapsedTimer clock;
    clock.start();
    while (run_.Step(results_, kRecordsPerCheck) && clock.elapsed() < kRepaintMs) {
    }
    model_->Publish();
    ShowStatus();
    if (!run_.Done()) {
        QTimer::singleShot(0, this, &TSearchWindow::RunSlice);
        return;
    }
    if (busy_) QApplication::restoreOverrideCursor();
    busy_ = false;
}

void TSearchWindow::ShowStatus() {
    statusText_ = run_.StatusText();
    if (QStatusBar* status = Context().StatusBar()) status->showMessage(FromCoreText(statusText_));
}

void TSearchWindow::FirstShown() {
    KeepInsideArea();
    const int w = std::max(0, list_->width() - 2 * list_->frameWidth());
    list_->setColumnWidth(0, 2 * w / 10);
    list_->setColumnWidth(1, 2 * w / 10);
}
