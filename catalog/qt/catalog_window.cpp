#include "catalog/qt/catalog_window.h"

#include <algorithm>
#include <cstdio>

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QTreeView>
#include <QUrl>

#include "catalog/archive_folders.h"
#include "catalog/disc_name.h"
#include "catalog/disc_update.h"
#include "catalog/new_disc.h"
#include "catalog/qt/catalog_item_model.h"
#include "catalog/qt/dt_aendern_dialog.h"
#include "catalog/qt/dt_neu_dialog.h"
#include "catalog/qt/folder_scan.h"
#include "catalog/qt/struct_window.h"
#include "label/qt/label_dialog.h"
#include "platform/file_problem.h"
#include "platform/message_box.h"
#include "platform/mounted_media.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/file_choosers.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/qt/wait_cursor.h"
#include "platform/regular_file.h"
#include "platform/winstr.h"
#include "resources/string_table.h"
#include "search/name_index_cache.h"
#include "search/qt/run_catalog_search.h"
#include "search/qt/search_window.h"
#include "search/search_hit_locator.h"
#include "settings/recent_catalogs.h"
#include "ui/qt/app_context.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/control_ids.h"
#include "ui/qt/help_ids.h"
#include "ui/qt/prompter.h"

namespace {
// The image chooser's filter of New disc and Update disc.
const char kDiscImageFilter[] =
    QT_TRANSLATE_NOOP("UiText", "Disc images (*.iso;*.img;*.udf)|*.iso;*.img;*.udf|All files|*.*|");
}  // namespace

namespace {

const int kMinimumWidth = 480;
const int kMinimumHeight = 240;
const char kHitGoneText[] =
    QT_TRANSLATE_NOOP("UiText", "The disc or the file of this hit is no longer in the catalog.");
const char kSaveAsFailedText[] = QT_TRANSLATE_NOOP("UiText", "Function GetSaveFileName returned Error-Code.");
const char kUnreadableText[] =
    QT_TRANSLATE_NOOP("UiText", "The catalog cannot be read; an empty catalog is opened instead.");
const char kDamagedText[] = QT_TRANSLATE_NOOP(
    "UiText",
    "The catalog is damaged and was read as far as it goes. Save it under a new name to keep the original "
    "file.");
const char kDamagedReason[] = QT_TRANSLATE_NOOP("UiText", "not a complete catalog file");
const char kChangedOnDiskText[] = QT_TRANSLATE_NOOP(
    "UiText",
    "Catalog '%s' has been changed on disc since it was read.\nOverwrite it with this window's catalog?");
const char kCatalogBusyText[] = QT_TRANSLATE_NOOP(
    "UiText",
    "Catalog '%s' is being written by another program (such as tembroline-cli scan).\nPress OK to save "
    "once it has finished, or Cancel.");

}  // namespace

const CommandTable<TCatalogWindow>& TCatalogWindow::Commands() {
    static const CommandTable<TCatalogWindow> table = {
        {CommandId::Save, &TCatalogWindow::CmSave, &TCatalogWindow::CanSave},
        {CommandId::SaveAs, &TCatalogWindow::CmSaveAs, &TCatalogWindow::CanSaveAs},
        {CommandId::NewDisc, &TCatalogWindow::CmNewDisc},
        {CommandId::OpenDisc, &TCatalogWindow::CmOpenDisc, &TCatalogWindow::HasSelection},
        {CommandId::RenameDisc, &TCatalogWindow::CmRenameDisc, &TCatalogWindow::HasSelection},
        {CommandId::RemoveDisc, &TCatalogWindow::CmRemoveDisc, &TCatalogWindow::HasSelection},
        {CommandId::UpdateDisc, &TCatalogWindow::CmUpdateDisc, &TCatalogWindow::HasSelection},
        {CommandId::Search, &TCatalogWindow::CmSearch},
        {CommandId::Booklet, &TCatalogWindow::CmBooklet, &TCatalogWindow::HasSelection},
        {CommandId::Inlay, &TCatalogWindow::CmInlay, &TCatalogWindow::HasSelection},
    };
    return table;
}

TCatalogWindow::TCatalogWindow(AppContext& context, bool isNew, const std::string& fileName)
    : WithCommandTable(context), doc_(context.Colors()), views_(std::make_shared<ViewRegistry>()) {
    // A message about the file waits until the window is shown (OpenFile):
    // the box runs an event loop that may ask this window for its command
    // states, and it speaks of this window.
    if (!isNew) {
        std::string problem;
        if (!doc_.Open(fileName, context.Defaults(), &problem)) {
            openMessage_ = FileProblemMessage(UiText::CoreText(kUnreadableText).c_str(), problem);
        } else {
            if (doc_.IsDamaged())
                openMessage_ =
                    FileProblemMessage(UiText::CoreText(kDamagedText).c_str(),
                                       FileProblemText(fileName, UiText::CoreText(kDamagedReason)));
            context.NameIndexes().PrepareInBackground(doc_.Catalog());
            RememberFile();
        }
    }

    list_ = new QTreeView(this);
    list_->setObjectName(ControlName(ControlId::Views::List));
    list_->setAccessibleName(UiText::tr("Discs"));
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new CatalogItemModel(doc_, list_);
    list_->setModel(model_);
    QHeaderView* header = list_->header();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(true);
    setWidget(list_);

    // The last column stretches by itself; a change of another is the user's.
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (!applyingWidths_ && section < CatalogRows::kColumnCount - 1) userSizedColumns_ = true;
    });
    list_->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        doc_.ColumnClick(section + 1);
        ShowSortIndicator();
    });
    // Enter acts on the row with the focus, which may not be selected yet.
    connect(list_, &QTreeView::activated, this, [this](const QModelIndex& index) {
        SelectSlot(doc_.Rows().SlotOf(index.row()));
        CmOpenDisc();
    });
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { slotBeforeReset_ = SelectedSlot(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (!userSizedColumns_) ApplyColumnWidths();
        SelectSlot(slotBeforeReset_);
        CommandStatesChanged();
    });
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { CommandStatesChanged(); });

    // A new child takes three quarters of the area, as new MDI children do,
    // and keeps that share while the frame finds its size (a frame that is
    // maximised after start-up), until the user sizes the child himself.
    if (QMdiArea* area = Context().ChildArea()) {
        FitToArea();
        area->installEventFilter(this);
    }
    SetChildIcon("ICON_MDIWIN");
    SetHelpContext(HelpTopic::CatalogWindow);
    RememberSizeAs("CatalogWindow");
    UpdateCaption();
    ShowSortIndicator();
    list_->setFocus();
}

TCatalogWindow::~TCatalogWindow() {
    // The structure windows never outlive their catalogue.
    ViewRegistry open;
    open.swap(*views_);
    views_.reset();
    for (auto& entry : open)
        if (entry.second) entry.second->close();
    // Nor do the design windows on its discs (their question was asked on closing).
    for (const QPointer<TLabelDialog>& label : labels_)
        if (label && label->HostingChild()) label->HostingChild()->CloseApproved();
    // The list and its model go before the document they show.
    QTreeView* list = list_;
    list_ = nullptr;
    list->viewport()->removeEventFilter(this);
    delete list;
}

TCatalogWindow* TCatalogWindow::FindOpen(AppContext& context, const std::string& path) {
    QMdiArea* area = context.ChildArea();
    if (!area) return nullptr;
    for (QMdiSubWindow* child : area->subWindowList()) {
        auto* window = qobject_cast<TCatalogWindow*>(child);
        if (window && !window->doc_.IsNew() && SameFile(window->FileName(), path)) return window;
    }
    return nullptr;
}

TCatalogWindow* TCatalogWindow::OpenRecovered(AppContext& context, const std::string& copy,
                                              const std::string& original) {
    TCatalogWindow* window = OpenFile(context, copy);
    if (!window || window->doc_.IsNew()) return window;
    window->doc_.TakeName(original);
    window->UpdateCaption();
    window->CommandStatesChanged();
    return window;
}

TCatalogWindow* TCatalogWindow::OpenFile(AppContext& context, const std::string& path, bool* reported) {
    if (reported) *reported = false;
    if (TCatalogWindow* open = FindOpen(context, path)) {
        if (open->isMinimized()) open->showNormal();
        context.ChildArea()->setActiveSubWindow(open);
        return open;
    }
    auto* window = new TCatalogWindow(context, false, path);
    window->show();
    const bool lacksFontData = window->doc_.LacksFontData();
    if (lacksFontData || !window->openMessage_.empty()) {
        if (QMdiArea* area = context.ChildArea()) area->setActiveSubWindow(window);
        if (reported) *reported = true;
    }
    if (lacksFontData)
        context.Prompt().Message(window, TDatentraegerList::NoFontDataText(),
                                 TDatentraegerList::NoFontDataCaption(),
                                 MessageBoxFlags::Ok | MessageBoxFlags::IconStop);
    if (!window->openMessage_.empty()) {
        std::string message;
        message.swap(window->openMessage_);
        window->ShowMessage(message, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
    }
    return window;
}

bool TCatalogWindow::IsCatalogFileName(const std::string& path) {
    return path.size() > 4 && CompareNoCaseAscii(path.c_str() + path.size() - 4, ".cat") == 0;
}

std::vector<std::string> TCatalogWindow::DroppedCatalogs(const QMimeData* data) {
    std::vector<std::string> paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        std::string path = ToNativePath(url.toLocalFile());
        if (IsCatalogFileName(path)) paths.push_back(path);
    }
    return paths;
}

int32_t TCatalogWindow::SelectedSlot() const {
    int32_t slot = -1;
    if (!list_) return slot;
    // The last selected row wins; with single selection there is at most one.
    for (const QModelIndex& index : list_->selectionModel()->selectedRows())
        slot = doc_.Rows().SlotOf(index.row());
    return slot;
}

void TCatalogWindow::SelectSlot(int32_t slot) {
    int32_t row = doc_.Rows().RowOf(slot);
    if (row < 0) return;
    QModelIndex index = model_->index(row, 0);
    list_->selectionModel()->setCurrentIndex(index,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list_->scrollTo(index);
}

bool TCatalogWindow::InUse(int32_t slot) {
    if (OpenView(slot)) return true;
    const SDatentraegerData* disc = doc_.Catalog().Disc(slot);
    for (TLabelDialog* label : OpenLabels())
        if (label->Disc() == disc) return true;
    return false;
}

TStructWindow* TCatalogWindow::OpenView(int32_t slot) const {
    auto it = views_->find(slot);
    return it == views_->end() ? nullptr : it->second.data();
}

void TCatalogWindow::UpdateCaption() {
    std::string shown = ShownPath(FileName());
    SetCaptionRes(StringId::CatalogCaption, shown.c_str());
}

void TCatalogWindow::ShowSortIndicator() {
    int column = doc_.Rows().SortColumn();
    list_->header()->setSortIndicator(
        column - 1, doc_.Rows().SortAscending(column) ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TCatalogWindow::CommandStatesChanged() {
    Context().UpdateCommandStates();
}

void TCatalogWindow::FitToArea() {
    QMdiArea* area = Context().ChildArea();
    if (!area || isMaximized() || isMinimized()) return;
    fitting_ = true;
    resize(std::max(kMinimumWidth, area->width() * 3 / 4), std::max(kMinimumHeight, area->height() * 3 / 4));
    fitting_ = false;
}

void TCatalogWindow::FirstShown() {
    // The area places a new child beside the others, where one of this size
    // hangs over the edge.
    fitting_ = true;
    KeepInsideArea();
    fitting_ = false;
}

void TCatalogWindow::resizeEvent(QResizeEvent* event) {
    TBaseMDIChild::resizeEvent(event);
    if (!fitting_ && isVisible() && !isMaximized() && !isMinimized()) userSizedWindow_ = true;
}

bool TCatalogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Context().ChildArea() && event->type() == QEvent::Resize && !userSizedWindow_) FitToArea();
    if (list_ && watched == list_->viewport() && event->type() == QEvent::Resize && !userSizedColumns_)
        ApplyColumnWidths();
    return TBaseMDIChild::eventFilter(watched, event);
}

void TCatalogWindow::ApplyColumnWidths() {
    // The columns share the client width until the user sizes one himself.
    applyingWidths_ = true;
    // Used and Free are never cut: their texts or titles, whichever is wider.
    std::vector<int> least(CatalogRows::kColumnCount, 0);
    const QAbstractItemView* view = list_;
    for (int column : {CatalogRows::UsedColumn, CatalogRows::FreeColumn})
        least[static_cast<size_t>(column - 1)] =
            std::max(view->sizeHintForColumn(column - 1), list_->header()->sectionSizeHint(column - 1));
    std::vector<int> widths = CatalogRows::ColumnWidths(list_->viewport()->width(), least);
    for (int i = 0; i < CatalogRows::kColumnCount; ++i)
        list_->setColumnWidth(i, widths[static_cast<size_t>(i)]);
    applyingWidths_ = false;
}

// ---- saving

TCatalogWindow::SaveResult TCatalogWindow::SaveCatalog() {
    if (doc_.SaveNeedsName()) return SaveCatalogAs();
    const SaveResult result = SaveLocked(FileName());
    if (result == SaveResult::Saved) RememberFile();
    CommandStatesChanged();
    return result;
}

// Saves under the catalogue's lock; while another program holds it, or when
// the file changed since it was read, the user decides.
TCatalogWindow::SaveResult TCatalogWindow::SaveLocked(const std::string& path) {
    bool overwrite = false;
    for (;;) {
        LockedSaveResult result;
        {
            WaitCursor wait;
            result = doc_.SaveTo(path, overwrite);
        }
        if (result == LockedSaveResult::Saved) return SaveResult::Saved;
        if (result == LockedSaveResult::Failed) return SaveResult::Failed;
        char text[1024];
        const bool busy = result == LockedSaveResult::Busy;
        const std::string format = UiText::CoreText(busy ? kCatalogBusyText : kChangedOnDiskText);
        std::snprintf(text, sizeof text, format.c_str(), ShownPath(path).c_str());
        if (busy) {
            if (ShowMessage(text, MessageBoxFlags::OkCancel | MessageBoxFlags::IconExclamation) != IdOk)
                return SaveResult::Cancelled;
        } else {
            if (ShowMessage(text, MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion) != IdYes)
                return SaveResult::Cancelled;
            overwrite = true;
        }
    }
}

FileChooserRequest TCatalogWindow::CatalogFileRequest(int titleId) {
    FileChooserRequest request;
    request.title = ResourceString(titleId);
    request.filter = ResourceString(StringId::CatalogFilter);
    request.filterIndex = 2;
    request.defaultExtension = "cat";
    return request;
}

TCatalogWindow::SaveResult TCatalogWindow::SaveCatalogAs() {
    FileChooserRequest request = CatalogFileRequest(StringId::SaveCatalogTitle);
    request.initialFolder = FileName();
    std::string path;
    ChooserResult chosen =
        Context().ChooseFile(this, ChooserKind::SaveFile, kCatalogFolderKey, request, &path);
    if (chosen == ChooserResult::Error)
        ShowMessage(kSaveAsFailedText, MessageBoxFlags::Ok | MessageBoxFlags::IconStop);
    if (chosen != ChooserResult::Ok) return SaveResult::Cancelled;
    const std::string before = FileName();
    if (const SaveResult result = SaveLocked(path); result != SaveResult::Saved) return result;
    RememberFile();
    UpdateCaption();
    if (FileName() != before) emit fileNameChanged(FileName());
    CommandStatesChanged();
    return SaveResult::Saved;
}

// The program's line, then the file and the system's reason.
void TCatalogWindow::ReportSaveProblem() {
    ShowMessage(FileProblemMessage(ResourceString(StringId::UnableToSave), doc_.Catalog().Problem()),
                MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
}

void TCatalogWindow::CmSave() {
    if (SaveCatalog() == SaveResult::Failed) ReportSaveProblem();
}

void TCatalogWindow::CmSaveAs() {
    if (SaveCatalogAs() == SaveResult::Failed) ReportSaveProblem();
}

// ---- closing

bool TCatalogWindow::CanClose() {
    // A Yes in a design window writes into the catalogue before it asks.
    for (TLabelDialog* label : OpenLabels())
        if (!label->CanClose()) return false;
    if (!doc_.CountsAsModified()) return true;
    std::string shown = ShownPath(FileName());
    int answer =
        ShowMessageRes(StringId::CatalogModified,
                       MessageBoxFlags::YesNoCancel | MessageBoxFlags::IconExclamation, shown.c_str());
    if (answer == IdNo) return true;
    if (answer != IdYes) return false;
    const SaveResult result = SaveCatalog();
    if (result == SaveResult::Failed) ReportSaveProblem();
    return result == SaveResult::Saved;
}

void TCatalogWindow::closeEvent(QCloseEvent* event) {
    TBaseMDIChild::closeEvent(event);
    if (event->isAccepted()) {
        CloseLabels();
        CloseViews();
    }
}

void TCatalogWindow::EndCloseRound() {
    for (TLabelDialog* label : OpenLabels()) label->EndCloseRound();
    TBaseMDIChild::EndCloseRound();
}

std::vector<TLabelDialog*> TCatalogWindow::OpenLabels() {
    labels_.erase(std::remove(labels_.begin(), labels_.end(), nullptr), labels_.end());
    std::vector<TLabelDialog*> open;
    for (const QPointer<TLabelDialog>& label : labels_)
        if (label->HostingChild() && !label->HostingChild()->isHidden()) open.push_back(label.data());
    return open;
}

void TCatalogWindow::CloseLabels() {
    // Their question was asked in this window's.
    std::vector<QPointer<TLabelDialog>> open;
    open.swap(labels_);
    for (const QPointer<TLabelDialog>& label : open)
        if (label && label->HostingChild()) label->HostingChild()->CloseApproved();
}

void TCatalogWindow::OpenLabel(LabelKind kind) {
    const int32_t slot = SelectedSlot();
    SDatentraegerData* disc = nullptr;
    if (slot < 0 || doc_.Catalog().GetDiscPtr(slot, disc) < 0 || !disc) {
        ShowMessageRes(StringId::NoDiscSelected, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
        return;
    }
    QPointer<TCatalogWindow> self(this);
    auto stored = [self, slot] {
        if (!self) return;
        self->doc_.Catalog().NotifyDiscChanged(slot);
        self->CommandStatesChanged();
    };
    TrackLabel(TLabelDialog::Open(Context(), kind, disc, ShownPath(FileName()), stored));
}

void TCatalogWindow::TrackLabel(TLabelDialog* label) {
    OpenLabels();
    labels_.push_back(label);
    connect(this, &TCatalogWindow::fileNameChanged, label,
            [label](const std::string& fileName) { label->SetSourceName(ShownPath(fileName)); });
    connect(label, &TLabelDialog::siblingOpened, this, &TCatalogWindow::TrackLabel);
}

void TCatalogWindow::CloseViews() {
    ViewRegistry open = *views_;
    for (auto& entry : open)
        if (entry.second) entry.second->close();
}

// ---- discs

namespace {

TCatalogWindow::MediaReader& Media() {
    static TCatalogWindow::MediaReader reader = MountedMedia;
    return reader;
}

}  // namespace

TCatalogWindow::MediaReader TCatalogWindow::SetMediaReader(MediaReader reader) {
    MediaReader previous = std::move(Media());
    Media() = reader ? std::move(reader) : MediaReader(MountedMedia);
    return previous;
}

void TCatalogWindow::CmNewDisc() {
    FileChooserRequest request;
    request.title = ResourceString(StringId::ReadDirectoryTitle);
    request.filter = UiText::CoreText(kDiscImageFilter);
    std::string folder;
    if (Context().ChooseFile(this, ChooserKind::FolderOrImage, kReadFolderKey, request, &folder) !=
        ChooserResult::Ok)
        return;
    if (folder.empty()) return;

    // A mounted disc with the label and size of a listed one is most likely
    // that disc again: offer to update it instead.
    for (const MountedMedium& medium : Media()()) {
        if (medium.MountPoint != folder) continue;
        const int32_t known = FindKnownDisc(doc_.Catalog(), medium);
        if (known < 0) break;
        const QString name = FromCoreText(doc_.Catalog().Disc(known)->Name());
        const int answer =
            ShowMessage(ToCoreText(UiText::tr("This disc is probably already in the catalog as \"%1\".\n\n"
                                              "Update \"%1\" from it instead? (No adds it as a new disc.)")
                                       .arg(name)),
                        MessageBoxFlags::YesNoCancel | MessageBoxFlags::IconQuestion);
        if (answer == IdCancel) return;
        if (answer == IdYes) {
            SelectSlot(known);
            UpdateDiscFrom(known, folder);
            return;
        }
        break;
    }

    DiscTransfer transfer;
    ArchiveListing archives;
    for (;;) {
        TDTNeuDialog dialog(Context(), this, folder, transfer);
        if (Context().Prompt().RunDialog(dialog) != QDialog::Accepted) return;
        archives.Enabled = dialog.ListArchives();
        int message = CheckDiscName(doc_.Catalog(), transfer.Name);
        if (!message) break;
        ShowMessageRes(message, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
    }

    SDatentraegerData disc;
    std::string problem;
    const bool read = RunFolderScan(
        Context(), this, folder,
        [&](ScanProgress* progress) {
            return MakeNewDisc(folder, transfer.Name, transfer.Description, Context().Defaults(), disc,
                               progress, &problem, &archives);
        },
        &problem, &archives);
    list_->setFocus();
    if (!read) return;
    int32_t slot = doc_.AddDisc(disc);
    SelectSlot(slot);
    CommandStatesChanged();
}

void TCatalogWindow::CmOpenDisc() {
    int32_t slot = SelectedSlot();
    if (slot < 0) {
        ShowMessageRes(StringId::NoDiscSelected, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
        return;
    }
    if (TStructWindow* view = OpenView(slot)) {
        if (view->isMinimized()) view->showNormal();
        if (QMdiArea* area = Context().ChildArea()) area->setActiveSubWindow(view);
        view->raise();
        return;
    }
    const SDatentraegerData* disc = doc_.Catalog().Disc(slot);
    if (!disc) return;
    std::weak_ptr<ViewRegistry> registry = views_;
    auto* view = new TStructWindow(Context(), *disc, FileName(), [registry, slot] {
        if (auto open = registry.lock()) open->erase(slot);
    });
    (*views_)[slot] = view;
    connect(this, &TCatalogWindow::fileNameChanged, view, &TStructWindow::SetCatalogName);
    view->show();
}

bool TCatalogWindow::ShowEntry(int32_t slot, int32_t entry) {
    const SDatentraegerData* disc = doc_.Catalog().Disc(slot);
    if (!disc || disc->Deleted) return false;
    SelectSlot(slot);
    CmOpenDisc();
    TStructWindow* view = OpenView(slot);
    if (!view) return false;
    view->ShowEntry(entry);
    return true;
}

void TCatalogWindow::RememberFile() {
    if (RecentCatalogs* recent = Context().Recent()) recent->Add(FileName());
}

void TCatalogWindow::CmRenameDisc() {
    int32_t slot = SelectedSlot();
    const SDatentraegerData* disc = doc_.Catalog().Disc(slot);
    if (!disc) return;
    DiscTransfer transfer;
    CopyCut(transfer.Name, disc->Name());
    CopyCut(transfer.Description, disc->Description());
    for (;;) {
        TDTAendernDialog dialog(Context(), this, transfer);
        if (Context().Prompt().RunDialog(dialog) != QDialog::Accepted) return;
        int message = doc_.CheckRename(slot, transfer.Name);
        if (!message) break;
        ShowMessageRes(message, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
    }
    doc_.Rename(slot, transfer.Name, transfer.Description);
    if (TStructWindow* view = OpenView(slot)) view->SetDisc(*doc_.Catalog().Disc(slot));
    CommandStatesChanged();
}

// Reads a disc's folder or image again: what changed is shown and asked
// about; the disc keeps its name, description and label settings, and its
// open structure and design windows follow. Unchanged, cancelled or failed,
// the disc stays as it was.
void TCatalogWindow::CmUpdateDisc() {
    int32_t slot = SelectedSlot();
    const SDatentraegerData* disc = doc_.Catalog().Disc(slot);
    if (!disc) return;
    const std::string name = disc->Name();
    FileChooserRequest request;
    request.title = ToCoreText(UiText::tr("Update disc '%1' from").arg(FromCoreText(name)));
    request.filter = UiText::CoreText(kDiscImageFilter);
    std::string source;
    if (Context().ChooseFile(this, ChooserKind::FolderOrImage, kReadFolderKey, request, &source) !=
            ChooserResult::Ok ||
        source.empty())
        return;
    UpdateDiscFrom(slot, source);
}

// Archives are listed as New disc last listed them.
void TCatalogWindow::UpdateDiscFrom(int32_t slot, const std::string& source) {
    const SDatentraegerData* disc = doc_.Catalog().Disc(slot);
    if (!disc) return;
    const std::string name = disc->Name();
    SDatentraegerData fresh;
    std::string problem;
    ArchiveListing archives;
    archives.Enabled = Context().Remembered(kListArchivesKey) == "1";
    const bool read = RunFolderScan(
        Context(), this, source,
        [&](ScanProgress* progress) {
            return ReadDiscContents(source, fresh, progress, &problem, &archives);
        },
        &problem, &archives);
    list_->setFocus();
    if (!read) return;
    disc = doc_.Catalog().Disc(slot);
    if (!disc) return;
    static const EntryList kNone;
    DiscChanges changes = CompareDiscEntries(disc->Entries ? *disc->Entries : kNone, *fresh.Entries);
    if (changes.None()) {
        ShowMessage(
            ToCoreText(UiText::tr("No changes: the disc '%1' is as it was read.").arg(FromCoreText(name))),
            MessageBoxFlags::Ok | MessageBoxFlags::IconInformation);
        return;
    }
    if (ShowMessage(ToCoreText(UiText::tr("Update the disc '%1'?").arg(FromCoreText(name))) + "\n\n" +
                        changes.Summary(),
                    MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion) != IdYes)
        return;
    doc_.Update(slot, fresh);
    if (TStructWindow* view = OpenView(slot)) view->SetDisc(*doc_.Catalog().Disc(slot));
    for (const QPointer<TLabelDialog>& label : labels_)
        if (label && label->Disc() == doc_.Catalog().Disc(slot)) label->RefreshTree();
    CommandStatesChanged();
}

void TCatalogWindow::CmRemoveDisc() {
    int32_t slot = SelectedSlot();
    const SDatentraegerData* disc = doc_.Catalog().Disc(slot);
    if (!disc) return;
    if (InUse(slot)) {
        ShowMessageRes(StringId::DiscInUse, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation,
                       disc->Name());
        return;
    }
    if (ShowMessageRes(StringId::RemoveDisc, MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion,
                       disc->Name()) != IdYes)
        return;
    doc_.Remove(slot);
    CommandStatesChanged();
}

void TCatalogWindow::CmSearch() {
    TSearchWindow* window = RunCatalogSearch(Context(), doc_.Catalog(), FileName(), this);
    if (!window) return;
    connect(this, &TCatalogWindow::fileNameChanged, window, &TSearchWindow::SetCatalogName);
    QPointer<TCatalogWindow> self(this);
    window->SetOpenHit([self](const char* record) {
        if (self) self->ShowSearchHit(record);
    });
}

void TCatalogWindow::ShowSearchHit(const char* record) {
    const std::string disc(EntryList::FieldOf(record, 1));
    const int32_t slot = doc_.Catalog().FindDisc(disc.c_str());
    const SDatentraegerData* data = doc_.Catalog().Disc(slot);
    int32_t entry = data ? SearchHitLocator::EntryOf(data->Entries, EntryList::FieldOf(record, 2),
                                                     EntryList::FieldOf(record, 3), Context().NameIndexes())
                         : -1;
    if (entry < 0 || !ShowEntry(slot, entry))
        ShowMessage(kHitGoneText, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
}
