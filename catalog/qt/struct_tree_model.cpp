#include "catalog/qt/struct_tree_model.h"

#include <QTextDocument>

#include "catalog/disc_structure.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "resources/qt/resource_icons.h"

StructTreeModel::StructTreeModel(const DiscStructure& structure, QObject* parent)
    : QAbstractItemModel(parent), structure_(structure) {
    folder_ = QIcon(TreeImage(0));
    disc_ = QIcon(TreeImage(1));
}

int32_t StructTreeModel::NodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<int32_t>(index.internalId()) : -1;
}

QModelIndex StructTreeModel::IndexOf(int32_t node) const {
    if (node < 0 || node >= structure_.NodeCount()) return QModelIndex();
    return createIndex(structure_.GetNode(node).row, 0, static_cast<quintptr>(node));
}

QModelIndex StructTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0 || structure_.NodeCount() == 0) return QModelIndex();
    if (!parent.isValid()) return row == 0 ? createIndex(0, 0, quintptr(0)) : QModelIndex();
    const auto& children = structure_.GetNode(NodeOf(parent)).children;
    if (static_cast<size_t>(row) >= children.size()) return QModelIndex();
    return createIndex(row, 0, static_cast<quintptr>(children[static_cast<size_t>(row)]));
}

QModelIndex StructTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return QModelIndex();
    return IndexOf(structure_.GetNode(NodeOf(child)).parent);
}

int StructTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return structure_.NodeCount() > 0 ? 1 : 0;
    if (parent.column() != 0) return 0;
    return static_cast<int>(structure_.GetNode(NodeOf(parent)).children.size());
}

int StructTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool StructTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant StructTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    int32_t node = NodeOf(index);
    switch (role) {
        case Qt::DisplayRole:
            return FromCoreText(structure_.GetNode(node).text);
        case Qt::ToolTipRole:
            // A tool tip reads text that looks like markup as markup: the name
            // goes as escaped text, its blanks kept.
            return Qt::convertFromPlainText(FromCoreText(structure_.GetNode(node).text), Qt::WhiteSpacePre);
        case Qt::DecorationRole:
            return node == 0 ? disc_ : folder_;
        default:
            return QVariant();
    }
}

QVariant StructTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section != 0 || orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    return UiText::tr("Folders");
}
