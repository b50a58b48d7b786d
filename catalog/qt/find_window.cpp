#include "catalog/qt/find_window.h"

#include <cstring>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QTableView>
#include <QVBoxLayout>

#include "catalog/qt/catalog_window.h"
#include "platform/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/regular_file.h"
#include "search/find_query.h"
#include "search/name_index_cache.h"
#include "search/qt/find_result_model.h"
#include "search/qt/find_search.h"
#include "settings/recent_catalogs.h"
#include "ui/qt/app_context.h"
#include "ui/qt/help_ids.h"

namespace {
const char kDiscChangedText[] = QT_TRANSLATE_NOOP(
    "UiText", "The disc of this hit has changed since it was found. Search again to see it.");
const char kCatalogGoneText[] = QT_TRANSLATE_NOOP("UiText", "The catalogue of this hit is no longer open.");
}  // namespace

TFindWindow::TFindWindow(AppContext& context)
    : TBaseMDIChild(context, UiText::tr("Find results"), new QWidget) {
    setObjectName(QStringLiteral("FindWindow"));
    QWidget* client = widget();
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    status_ = new QLabel(client);
    status_->setAccessibleDescription(UiText::tr("Find status"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    openOnly_ = new QCheckBox(UiText::tr("&Open catalogues only"), client);
    openOnly_->setAccessibleName(UiText::tr("Open catalogues only"));
    top->addWidget(status_, 1);
    top->addWidget(openOnly_);
    layout->addLayout(top);

    list_ = new QTableView(client);
    list_->setAccessibleName(UiText::tr("Find results"));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->horizontalHeader()->setSortIndicatorShown(true);
    model_ = new FindResultModel(this);
    list_->setModel(model_);
    // Until the user clicks a column the hits stay in their found order.
    list_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    list_->setSortingEnabled(true);
    const int widths[] = {220, 220, 120, 120, 80};
    for (int c = 0; c < 5; ++c) list_->setColumnWidth(c, widths[c]);
    layout->addWidget(list_, 1);

    search_ = new FindSearch(Context().NameIndexes(), this);
    connect(search_, &FindSearch::HitsReady, this,
            [this](std::shared_ptr<const FindRun::Catalogs> catalogs, const std::vector<FindHit>& hits) {
                model_->Append(std::move(catalogs), hits);
                SetStatus(UiText::tr("Searching... %1 hits").arg(model_->rowCount()));
            });
    connect(search_, &FindSearch::Finished, this, &TFindWindow::Finished);
    connect(openOnly_, &QCheckBox::toggled, this, [this] { Restart(); });
    connect(list_, &QTableView::activated, this, [this](const QModelIndex& index) { ShowHit(index.row()); });

    setWindowTitle(UiText::tr("Find results"));
    SetChildIcon("ICON_SEARCH");
    SetHelpContext(HelpTopic::Find);
    if (QMdiArea* area = context.ChildArea())
        resize(std::max(500, area->width() * 2 / 3), std::max(300, area->height() * 2 / 3));
    else
        resize(800, 400);
}

TFindWindow::~TFindWindow() = default;

TFindWindow* TFindWindow::Instance(AppContext& context, bool create) {
    if (QMdiArea* area = context.ChildArea()) {
        for (QMdiSubWindow* child : area->subWindowList())
            if (auto* window = qobject_cast<TFindWindow*>(child)) return window;
    }
    if (!create) return nullptr;
    auto* window = new TFindWindow(context);
    window->show();
    window->KeepInsideArea();
    return window;
}

bool TFindWindow::Searching() const {
    return search_->Running();
}

QString TFindWindow::StatusText() const {
    return status_->text();
}

void TFindWindow::SetStatus(const QString& text) {
    status_->setText(text);
    // A screen reader reads the name, and hears when it changes.
    status_->setAccessibleName(text.isEmpty() ? UiText::tr("Find status") : text);
}

void TFindWindow::SetQuery(const QString& query) {
    query_ = query;
    Restart();
}

void TFindWindow::Restart() {
    search_->Cancel();
    model_->Clear();
    windows_.clear();
    FindQuery query;
    std::string error;
    if (!FindQuery::Parse(ToCoreText(query_), query, error)) {
        SetStatus(FromCoreText(error));
        return;
    }
    if (query.IsEmpty()) {
        SetStatus(QString());
        return;
    }
    FindRun::Catalogs open;
    std::vector<std::string> files;
    if (QMdiArea* area = Context().ChildArea()) {
        for (QMdiSubWindow* child : area->subWindowList(QMdiArea::CreationOrder)) {
            auto* window = qobject_cast<TCatalogWindow*>(child);
            if (!window) continue;
            open.push_back(std::make_shared<const FindCatalog>(
                window->FileName(), window->Document().Catalog(), Context().NameIndexes()));
            windows_.push_back(window);
        }
    }
    if (!openOnly_->isChecked() && Context().Recent()) {
        for (const std::string& path : Context().Recent()->Paths())
            if (!TCatalogWindow::FindOpen(Context(), path)) files.push_back(path);
    }
    SetStatus(UiText::tr("Searching..."));
    search_->Start(query, std::move(open), std::move(files));
}

void TFindWindow::Finished(int64_t hits, int64_t discs, int64_t milliseconds) {
    model_->Resort();
    const QString found = hits == 1 ? UiText::tr("1 hit") : UiText::tr("%1 hits").arg(hits);
    const QString where = discs == 1 ? UiText::tr("in 1 disc") : UiText::tr("in %1 discs").arg(discs);
    SetStatus(UiText::tr("%1 %2 (%3 ms)").arg(found, where).arg(milliseconds));
}

bool TFindWindow::ShowHit(int row) {
    if (row < 0 || row >= model_->rowCount()) return false;
    const FindHit hit = model_->Hit(row);
    const FindCatalog& catalog = *model_->Catalogs()[hit.catalog];
    const FindCatalog::Disc& disc = catalog.Discs()[hit.disc];
    TCatalogWindow* window = hit.catalog < windows_.size() ? windows_[hit.catalog].data() : nullptr;
    if (!window) {
        if (!IdentityOf(catalog.Path()).exists) {
            ShowMessage(kCatalogGoneText, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
            return false;
        }
        window = TCatalogWindow::OpenFile(Context(), catalog.Path());
    }
    if (!window) return false;
    // The hit names a slot and a record: both must still hold what was found.
    const SDatentraegerData* live = window->Document().Catalog().Disc(disc.slot);
    if (!live || live->Deleted || !live->Entries || hit.entry >= live->Entries->Count() ||
        std::strcmp(live->Entries->Get(hit.entry), disc.entries->Get(hit.entry)) != 0) {
        ShowMessage(kDiscChangedText, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
        return false;
    }
    return window->ShowEntry(disc.slot, hit.entry);
}
