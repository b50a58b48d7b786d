#include "catalog/qt/struct_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTreeView>

#include "catalog/qt/struct_list_model.h"
#include "catalog/qt/struct_tree_model.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/qt/wait_cursor.h"
#include "resources/string_table.h"
#include "search/name_index.h"
#include "search/name_index_cache.h"
#include "ui/qt/app_context.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/control_ids.h"
#include "ui/qt/help_ids.h"

namespace {
QTreeView* MakeView(QWidget* parent, int id, const QString& accessibleName) {
    auto* view = new QTreeView(parent);
    view->setObjectName(ControlName(id));
    view->setAccessibleName(accessibleName);
    view->setUniformRowHeights(true);
    view->setDragEnabled(false);
    view->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return view;
}
}  // namespace

TStructWindow::TStructWindow(AppContext& context, const SDatentraegerData& discCopy,
                             const std::string& fileName, std::function<void()> onClosed)
    : WithCommandTable(context, QString(), new QWidget),
      disc_(discCopy),
      fileName_(fileName),
      onClosed_(std::move(onClosed)) {
    QWidget* client = widget();
    // Between the two views the client's own background shows as the bar.
    client->setAutoFillBackground(true);
    QPalette bar = client->palette();
    bar.setColor(QPalette::Window, bar.color(QPalette::Button));
    client->setPalette(bar);
    client->setMouseTracking(true);
    client->installEventFilter(this);

    tree_ = MakeView(client, ControlId::Views::Tree, UiText::tr("Folders"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    treeModel_ = new StructTreeModel(structure_, this);
    tree_->setModel(treeModel_);

    list_ = MakeView(client, ControlId::Views::List, UiText::tr("Files"));
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listModel_ = new StructListModel(structure_, this);
    list_->setModel(listModel_);
    QHeaderView* header = list_->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(true);
    header->setSortIndicator(0, Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this, &TStructWindow::ColumnClicked);
    // The last column stretches by itself; a change of another is the user's.
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (!applyingWidths_ && section < 3) userSizedColumns_ = true;
    });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex&) { ShowSelectedDirectory(); });

    SetChildIcon("ICON_MDIWIN");
    SetHelpContext(HelpTopic::StructureWindow);
    RememberSizeAs("StructureWindow");
    if (QMdiArea* area = context.ChildArea())
        resize(std::max(400, area->width() * 2 / 3), std::max(300, area->height() * 2 / 3));
    else
        resize(640, 420);
    BuildTree();
}

TStructWindow::~TStructWindow() = default;

QTreeView* TStructWindow::Tree() const {
    return tree_;
}

QTreeView* TStructWindow::List() const {
    return list_;
}

void TStructWindow::SetDisc(const SDatentraegerData& disc) {
    disc_ = disc;
    BuildTree();
}

void TStructWindow::BuildTree() {
    {
        WaitCursor wait;
        treeModel_->BeginRebuild();
        structure_.Fill(disc_.Entries, disc_.Name());
        treeModel_->EndRebuild();
    }
    tree_->expand(treeModel_->IndexOf(0));
    UpdateCaption();
}

void TStructWindow::SetCatalogName(const std::string& fileName) {
    fileName_ = fileName;
    UpdateCaption();
}

void TStructWindow::UpdateCaption() {
    SetCaptionRes(StringId::StructCaption, disc_.Name(), ShownPath(fileName_).c_str());
}

void TStructWindow::ShowSelectedDirectory() {
    int32_t node = treeModel_->NodeOf(tree_->currentIndex());
    if (node < 0) return;
    {
        WaitCursor wait;
        listModel_->BeginRefill();
        structure_.ShowNode(node);
        listModel_->EndRefill();
    }
    statusText_ = structure_.StatusText(node);
    if (QStatusBar* status = Context().StatusBar()) status->showMessage(FromCoreText(statusText_));
}

void TStructWindow::ShowEntry(int32_t entry) {
    const EntryList* entries = disc_.Entries.get();
    if (!entries || entry < 0 || entry >= entries->Count()) return;
    std::shared_ptr<const NameIndex> names = Context().NameIndexes().IndexOf(disc_.Entries);
    const char* record = entries->Get(entry);
    const bool directory = names->IsDirectory(entry);
    int32_t folderRecord = entry;
    if (!directory) {
        int32_t slot = names->FolderSlotOf(entry, record);
        folderRecord = slot < 0 ? -1 : names->DirectoryRecord(slot);
    }
    int32_t node = 0;
    for (int32_t id = 0; id < structure_.NodeCount(); ++id)
        if (structure_.GetNode(id).record == folderRecord) node = id;
    QModelIndex folder = treeModel_->IndexOf(node);
    for (QModelIndex up = folder.parent(); up.isValid(); up = up.parent()) tree_->expand(up);
    tree_->setCurrentIndex(folder);
    tree_->scrollTo(folder);
    if (directory) {
        tree_->setFocus();
        return;
    }
    const std::string row = DiscStructure::MakeRow(record, structure_.SortColumn());
    for (int32_t r = 0; r < structure_.RowCount(); ++r) {
        if (row != structure_.Rows().Get(r)) continue;
        QModelIndex file = listModel_->index(r, 0);
        list_->setCurrentIndex(file);
        list_->selectionModel()->select(file,
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list_->scrollTo(file);
        list_->setFocus();
        return;
    }
}

void TStructWindow::ColumnClicked(int section) {
    {
        WaitCursor wait;
        listModel_->BeginRefill();
        structure_.ColumnClick(section + 1);
        listModel_->EndRefill();
    }
    int column = structure_.SortColumn();
    list_->header()->setSortIndicator(
        column - 1, structure_.SortAscending(column) ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TStructWindow::LayoutClient() {
    QWidget* client = widget();
    splitter_.Resize(client->width());
    PlaceViews();
}

void TStructWindow::PlaceViews() {
    const int height = widget()->height();
    tree_->setGeometry(0, 0, splitter_.TreeWidth(), height);
    list_->setGeometry(splitter_.ListX(), 0, splitter_.ListWidth(), height);
    if (WasShown() && !userSizedColumns_) ApplyColumnWidths();
}

bool TStructWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget()) return TBaseMDIChild::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Resize:
            if (!isMinimized()) LayoutClient();
            break;
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && splitter_.Press(mouse->position().toPoint().x())) {
                widget()->setCursor(Qt::SplitHCursor);
                widget()->grabMouse();
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            if (splitter_.Dragging()) {
                if (splitter_.Move(x)) PlaceViews();
                return true;
            }
            if (splitter_.CursorOnBar(x))
                widget()->setCursor(Qt::SplitHCursor);
            else
                widget()->unsetCursor();
            break;
        }
        case QEvent::MouseButtonRelease:
            if (splitter_.Dragging()) {
                splitter_.Release();
                widget()->releaseMouse();
                widget()->unsetCursor();
                return true;
            }
            break;
        default:
            break;
    }
    return TBaseMDIChild::eventFilter(watched, event);
}

void TStructWindow::FirstShown() {
    // Inside the area, then the list's column widths from its client width.
    KeepInsideArea();
    LayoutClient();
}

void TStructWindow::ApplyColumnWidths() {
    // The file columns share the pane's width until the user sizes one himself.
    applyingWidths_ = true;
    const int w = std::max(0, splitter_.ListWidth() - 2 * list_->frameWidth());
    list_->setColumnWidth(0, 4 * w / 10);
    list_->setColumnWidth(1, 2 * w / 10);
    list_->setColumnWidth(2, 2 * w / 10);
    applyingWidths_ = false;
}

void TStructWindow::closeEvent(QCloseEvent* event) {
    TBaseMDIChild::closeEvent(event);
    if (event->isAccepted() && onClosed_) {
        auto closed = std::move(onClosed_);
        onClosed_ = nullptr;
        closed();
    }
}

const CommandTable<TStructWindow>& TStructWindow::Commands() {
    static const CommandTable<TStructWindow> table{
        {CommandId::Booklet, &TStructWindow::CmIgnore},
        {CommandId::Inlay, &TStructWindow::CmIgnore},
    };
    return table;
}
