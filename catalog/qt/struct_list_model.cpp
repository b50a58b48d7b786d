#include "catalog/qt/struct_list_model.h"

#include "catalog/disc_structure.h"
#include "platform/qt/qt_text.h"
#include "resources/string_table.h"

namespace {
// "Filename", "Size", "Changed", "Attributes" ("Type", 419, is not shown).
constexpr int kTitles[] = {417, 418, 420, 421};

bool RightAligned(int column) {
    return column == 1 || column == 3;
}
}  // namespace

StructListModel::StructListModel(const DiscStructure& structure, QObject* parent)
    : QAbstractTableModel(parent), structure_(structure) {}

int StructListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : structure_.RowCount();
}

int StructListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DiscStructure::kColumns;
}

QVariant StructListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    if (role == Qt::DisplayRole) return FromCoreText(structure_.CellText(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(
            (RightAligned(index.column()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    return QVariant();
}

QVariant StructListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= DiscStructure::kColumns) return QVariant();
    if (role == Qt::DisplayRole) return FromCoreText(ResourceString(kTitles[section]));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::Alignment((RightAligned(section) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    return QVariant();
}
