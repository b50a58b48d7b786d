#include "search/qt/find_result_model.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "catalog/entry_list.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/utf8_text.h"
#include "search/find_hit_text.h"

namespace {

const char* const kTitles[FindHitText::kColumns] = {
    QT_TRANSLATE_NOOP("UiText", "Name"), QT_TRANSLATE_NOOP("UiText", "Folder"),
    QT_TRANSLATE_NOOP("UiText", "Disc"), QT_TRANSLATE_NOOP("UiText", "Catalogue"),
    QT_TRANSLATE_NOOP("UiText", "Size"), QT_TRANSLATE_NOOP("UiText", "Date")};

std::string BaseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FindResultModel::FindResultModel(QObject* parent)
    : QAbstractTableModel(parent), catalogs_(std::make_shared<FindRun::Catalogs>()) {}

void FindResultModel::Clear() {
    beginResetModel();
    hits_.clear();
    hits_.shrink_to_fit();
    catalogs_ = std::make_shared<FindRun::Catalogs>();
    endResetModel();
}

void FindResultModel::Append(std::shared_ptr<const FindRun::Catalogs> catalogs,
                             const std::vector<FindHit>& hits) {
    if (hits.empty()) return;
    catalogs_ = std::move(catalogs);
    const int first = static_cast<int>(hits_.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(hits.size()) - 1);
    hits_.insert(hits_.end(), hits.begin(), hits.end());
    endInsertRows();
}

int FindResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(hits_.size());
}

int FindResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FindHitText::kColumns;
}

QVariant FindResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const FindHit& hit = Hit(index.row());
    if (role == Qt::DisplayRole) {
        if (index.column() == FindHitText::Catalogue)
            return FromCoreText(ShownPath(BaseName((*catalogs_)[hit.catalog]->Path())));
        return FromCoreText(FindHitText::Cell(*catalogs_, hit, index.column()));
    }
    if (role == Qt::ToolTipRole && index.column() == FindHitText::Catalogue)
        return FromCoreText(ShownPath((*catalogs_)[hit.catalog]->Path()));
    if (role == Qt::TextAlignmentRole && index.column() == FindHitText::Size)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant FindResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= FindHitText::kColumns)
        return {};
    return UiText::tr(kTitles[section]);
}

void FindResultModel::Resort() {
    if (sortColumn_ >= 0) sort(sortColumn_, sortOrder_);
}

void FindResultModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= FindHitText::kColumns) return;
    sortColumn_ = column;
    sortOrder_ = order;
    const FindRun::Catalogs& catalogs = *catalogs_;
    // One key per hit, made once: numbers for size and date, texts otherwise
    // (names folded, as find compares them).
    struct Keyed {
        int64_t number;
        std::string text;
        FindHit hit;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(hits_.size());
    for (const FindHit& hit : hits_) {
        const FindCatalog::Disc& disc = catalogs[hit.catalog]->Discs()[hit.disc];
        Keyed k{0, {}, hit};
        switch (column) {
            case FindHitText::Name:
                k.text = FoldCase(disc.entries->Field(hit.entry, 3));
                break;
            case FindHitText::Size:
                k.number = FindHitText::SizeKb(disc, hit.entry);
                break;
            case FindHitText::Date:
                k.number = FindHitText::DateNumber(disc, hit.entry);
                break;
            default:
                k.text = FindHitText::Cell(catalogs, hit, column);
                break;
        }
        keyed.push_back(std::move(k));
    }
    const bool ascending = order == Qt::AscendingOrder;
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
        int c = a.number != b.number ? (a.number < b.number ? -1 : 1) : a.text.compare(b.text);
        return ascending ? c < 0 : c > 0;
    });
    emit layoutAboutToBeChanged();
    for (size_t i = 0; i < keyed.size(); ++i) hits_[i] = keyed[i].hit;
    emit layoutChanged();
}
