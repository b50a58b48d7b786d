#pragma once

#include <QAbstractTableModel>

class EntryList;

// The search window's list over its result records: "Disc", "Filename",
// "Path". Records found by a running search appear when Publish is called,
// so the view takes them in batches. Texts are converted from UTF-8 here.
class SearchResultModel : public QAbstractTableModel {
public:
    explicit SearchResultModel(const EntryList& results, QObject* parent = nullptr);

    // Shows every record the results hold now.
    void Publish();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const EntryList& results_;
    int shown_ = 0;
};
