#pragma once

#include <QAbstractItemModel>
#include <QIcon>

class DiscStructure;

// The structure window's directory tree over the nodes of its DiscStructure:
// one top item, the disc, with the folders below it. Each index carries its
// node id. Texts are converted from UTF-8 here.
class StructTreeModel : public QAbstractItemModel {
public:
    explicit StructTreeModel(const DiscStructure& structure, QObject* parent = nullptr);

    // Around a rebuild of the structure's tree.
    void BeginRebuild() { beginResetModel(); }
    void EndRebuild() { endResetModel(); }

    int32_t NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOf(int32_t node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The one column's title, which the view hides but screen readers read.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const DiscStructure& structure_;
    QIcon folder_;
    QIcon disc_;
};
