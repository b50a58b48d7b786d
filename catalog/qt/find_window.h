#pragma once

#include <memory>
#include <vector>

#include <QPointer>

#include "search/find_run.h"
#include "ui/qt/base_mdi_child.h"

class AppContext;
class FindResultModel;
class FindSearch;
class QCheckBox;
class QLabel;
class QTableView;
class TCatalogWindow;

// "Find results": the hits of the frame's Find field over every open
// catalogue and the recent ones (unless "Open catalogues only" is checked),
// found on a worker thread while the user types. The status line says "N
// hits in M discs (T ms)" (one hit, one disc in the singular), or what is
// wrong with the query. Enter or a double
// click on a hit shows it in its disc's structure window, opening its
// catalogue first when it is a recent one not open.
class TFindWindow : public TBaseMDIChild {
    Q_OBJECT

public:
    explicit TFindWindow(AppContext& context);
    ~TFindWindow() override;

    // The one find window, made when there is none.
    static TFindWindow* Instance(AppContext& context, bool create);

    // Searches for query (UTF-8 from the field); an empty query clears the list.
    void SetQuery(const QString& query);
    const QString& Query() const { return query_; }
    bool Searching() const;
    QString StatusText() const;

    QTableView* List() const { return list_; }
    QCheckBox* OpenOnly() const { return openOnly_; }
    FindResultModel* Model() const { return model_; }

    // Shows hit row in its disc; false when its catalogue or disc is gone.
    bool ShowHit(int row);

private:
    void Restart();
    void SetStatus(const QString& text);
    void Finished(int64_t hits, int64_t discs, int64_t milliseconds);

    QString query_;
    QLabel* status_ = nullptr;
    QCheckBox* openOnly_ = nullptr;
    QTableView* list_ = nullptr;
    FindResultModel* model_ = nullptr;
    FindSearch* search_ = nullptr;
    // The window of each open catalogue of the run now, by its place in the run.
    std::vector<QPointer<TCatalogWindow>> windows_;
};
