#include "catalog/qt/catalog_item_model.h"

#include "catalog/catalog_document.h"
#include "platform/qt/qt_text.h"
#include "resources/string_table.h"

CatalogItemModel::CatalogItemModel(CatalogDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    document_.SetRowsListener([this] { beginResetModel(); }, [this] { endResetModel(); });
}

CatalogItemModel::~CatalogItemModel() {
    document_.SetRowsListener(nullptr, nullptr);
}

int CatalogItemModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : document_.Rows().Count();
}

int CatalogItemModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : CatalogRows::kColumnCount;
}

QVariant CatalogItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    const int column = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return FromCoreText(document_.Rows().CellText(document_.Catalog(), index.row(), column));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (CatalogRows::RightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
        default:
            return QVariant();
    }
}

QVariant CatalogItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QVariant();
    const int column = section + 1;
    switch (role) {
        case Qt::DisplayRole:
            return FromCoreText(ResourceString(CatalogRows::TitleId(column)));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (CatalogRows::RightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
        default:
            return QVariant();
    }
}
