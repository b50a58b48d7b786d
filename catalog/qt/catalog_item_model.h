#pragma once

#include <QAbstractTableModel>

class CatalogDocument;

// The catalogue window's five columns over the document's rows; texts are
// converted from UTF-8 here. Follows every change of the rows.
class CatalogItemModel : public QAbstractTableModel {
    Q_OBJECT

public:
    CatalogItemModel(CatalogDocument& document, QObject* parent = nullptr);
    ~CatalogItemModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    CatalogDocument& document_;
};
