#include "label/qt/label_tree_model.h"

#include "label/label_tree.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "resources/qt/resource_icons.h"

LabelTreeModel::LabelTreeModel(const LabelTree& tree, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree) {
    for (int i = 0; i < 3; ++i) images_[i] = TreeImage(i);
    Reset();
}

void LabelTreeModel::Reset() {
    beginResetModel();
    rowOf_.assign(static_cast<size_t>(tree_.NodeCount()), 0);
    for (int32_t id = 0; id < tree_.NodeCount(); ++id)
        for (int32_t k = 0; k < tree_.ChildCount(id); ++k)
            rowOf_[static_cast<size_t>(tree_.Child(id, k))] = k;
    endResetModel();
}

QModelIndex LabelTreeModel::IndexOf(int32_t node) const {
    if (node < 0 || node >= tree_.NodeCount()) return QModelIndex();
    return createIndex(rowOf_[static_cast<size_t>(node)], 0, quintptr(node));
}

int32_t LabelTreeModel::NodeOf(const QModelIndex& index) {
    return index.isValid() ? static_cast<int32_t>(index.internalId()) : -1;
}

QModelIndex LabelTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return QModelIndex();
    if (!parent.isValid()) return row == 0 && !tree_.Empty() ? createIndex(0, 0, quintptr(0)) : QModelIndex();
    const int32_t node = NodeOf(parent);
    if (row >= tree_.ChildCount(node)) return QModelIndex();
    return createIndex(row, 0, quintptr(tree_.Child(node, row)));
}

QModelIndex LabelTreeModel::parent(const QModelIndex& child) const {
    const int32_t node = NodeOf(child);
    if (node <= 0) return QModelIndex();
    return IndexOf(tree_.GetNode(node).parent);
}

int LabelTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) return 0;
    if (!parent.isValid()) return tree_.Empty() ? 0 : 1;
    return tree_.ChildCount(NodeOf(parent));
}

int LabelTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool LabelTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant LabelTreeModel::data(const QModelIndex& index, int role) const {
    const int32_t node = NodeOf(index);
    if (node < 0) return QVariant();
    const LabelTree::Node& n = tree_.GetNode(node);
    if (role == Qt::DisplayRole) return FromCoreText(n.text);
    if (role == Qt::DecorationRole) {
        const int image = static_cast<int>(n.kind);
        if (image >= 0 && image < 3 && !images_[image].isNull()) return images_[image];
    }
    return QVariant();
}

QVariant LabelTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section != 0 || orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    return UiText::tr("Directories and files");
}

Qt::ItemFlags LabelTreeModel::flags(const QModelIndex& index) const {
    const int32_t node = NodeOf(index);
    if (node < 0) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (tree_.ChildCount(node) == 0) f |= Qt::ItemNeverHasChildren;
    return f;
}
