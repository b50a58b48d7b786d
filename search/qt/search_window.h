#pragma once

#include <functional>
#include <string>

#include "catalog/entry_list.h"
#include "search/search_run.h"
#include "ui/qt/base_mdi_child.h"

class AppContext;
class QTreeView;
class SearchResultModel;
class TDatentraegerList;

// The hits of one search over a catalogue: "Disc", "Filename", "Path".
// Caption "Search for '%s' (%s)" with the lower-cased text and the catalogue's
// file name. The search starts as soon as the window is shown and runs in
// slices: hits and the status line ("Searching in disc '%s' ...", then "%d
// entries found") come as they are found, the list repainted at most every
// 50 ms. The window takes what it searches from the catalogue when it is
// made, so the catalogue window may close meanwhile. 130 and F1 open help
// topic 103.
class TSearchWindow : public TBaseMDIChild {
    Q_OBJECT

public:
    TSearchWindow(AppContext& context, const TDatentraegerList& catalog, const SearchQuery& query,
                  const std::string& catalogFileName);
    ~TSearchWindow() override;

    bool Searching() const { return !run_.Done(); }
    // What the window last wrote into the status bar.
    const std::string& StatusText() const { return statusText_; }
    QTreeView* List() const { return list_; }  // id 221
    // The catalogue saved under another name: the caption shows it.
    void SetCatalogName(const std::string& fileName);

    // Called with a hit's record (disc, file name, path) on Enter or a double
    // click on its row.
    void SetOpenHit(std::function<void(const char* record)> open) { openHit_ = std::move(open); }

    // The least time between two updates of the list while the search runs.
    static constexpr int kRepaintMs = 50;

private:
    void RunSlice();
    void ShowStatus();

    SearchRun run_;
    EntryList results_;
    QTreeView* list_ = nullptr;
    SearchResultModel* model_ = nullptr;
    std::string statusText_;
    bool busy_ = false;  // the busy cursor is up
    std::function<void(const char* record)> openHit_;

protected:
    void FirstShown() override;
};
