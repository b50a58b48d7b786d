#pragma once

#include <QAbstractTableModel>

class DiscStructure;

// The structure window's file list over the rows of its DiscStructure:
// "Filename", "Size" (right aligned), "Changed", "Attributes" (right
// aligned). Texts are made on demand and converted from UTF-8 here.
class StructListModel : public QAbstractTableModel {
public:
    explicit StructListModel(const DiscStructure& structure, QObject* parent = nullptr);

    // Around a change of the structure's rows.
    void BeginRefill() { beginResetModel(); }
    void EndRefill() { endResetModel(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const DiscStructure& structure_;
};
