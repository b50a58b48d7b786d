#pragma once

#include <memory>
#include <vector>

#include <QAbstractTableModel>

#include "search/find_run.h"

// The hits of the find window: Name, Folder, Disc, Catalogue, Size, Date.
// Rows are the hits themselves (twelve bytes each), their texts made only
// when a row is painted; sorting sorts the hits.
class FindResultModel : public QAbstractTableModel {
public:
    explicit FindResultModel(QObject* parent = nullptr);

    // Drops every hit.
    void Clear();
    // Appends hits of a run over catalogs (the same catalogs for the whole run).
    void Append(std::shared_ptr<const FindRun::Catalogs> catalogs, const std::vector<FindHit>& hits);
    // Sorts again by the last sort column, if any (after the run ended).
    void Resort();

    const FindHit& Hit(int row) const { return hits_[static_cast<size_t>(row)]; }
    const FindRun::Catalogs& Catalogs() const { return *catalogs_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::shared_ptr<const FindRun::Catalogs> catalogs_;
    std::vector<FindHit> hits_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
