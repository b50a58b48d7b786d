#include "search/qt/search_result_model.h"

#include "catalog/entry_list.h"
#include "platform/qt/qt_text.h"
#include "resources/string_table.h"
#include "search/search_run.h"

namespace {
// "Disc", "Filename", "Path".
constexpr int kTitles[] = {424, 425, 426};
constexpr int kColumns = 3;
}  // namespace

SearchResultModel::SearchResultModel(const EntryList& results, QObject* parent)
    : QAbstractTableModel(parent), results_(results) {}

void SearchResultModel::Publish() {
    const int count = results_.Count();
    if (count <= shown_) return;
    beginInsertRows(QModelIndex(), shown_, count - 1);
    shown_ = count;
    endInsertRows();
}

int SearchResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int SearchResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shown_ || role != Qt::DisplayRole) return QVariant();
    return FromCoreText(SearchRun::ResultCellText(results_.Get(index.row()), index.column()));
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns || role != Qt::DisplayRole)
        return QVariant();
    return FromCoreText(ResourceString(kTitles[section]));
}
