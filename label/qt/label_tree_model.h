#pragma once

#include <vector>

#include <QAbstractItemModel>
#include <QPixmap>

class LabelTree;

// The label tree for a tree view: one column, the node ids as internal ids,
// folder, disc and document images. The view reads the core tree directly;
// Reset() after the tree was built anew.
class LabelTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    LabelTreeModel(const LabelTree& tree, QObject* parent = nullptr);

    // The tree changed as a whole.
    void Reset();

    QModelIndex IndexOf(int32_t node) const;
    static int32_t NodeOf(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The column's name, which screen readers read though the header is hidden.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const LabelTree& tree_;
    std::vector<int32_t> rowOf_;  // each node's row under its parent
    QPixmap images_[3];           // by ListingLineKind: folder, disc, document
};
