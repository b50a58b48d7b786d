#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QObject>

#include "platform/regular_file.h"
#include "search/find_run.h"

class NameIndexCache;

// Runs one find at a time on a thread of its own: Start cancels the run
// still going (without waiting for it) and begins the next. Hits arrive in
// order through HitsReady, on the thread this object lives in, gathered so
// that a burst of batches is one call; Finished ends each run that was not
// cancelled. Catalogue files that are not open are read on that thread too,
// and kept until they change on disk.
class FindSearch : public QObject {
    Q_OBJECT

public:
    // Catalogue files read are indexed through indexes, which must outlive
    // this object.
    explicit FindSearch(NameIndexCache& indexes, QObject* parent = nullptr);
    ~FindSearch() override;

    // Searches the open catalogues, then the files (read as needed), in that
    // order. The run's catalogues come with HitsReady and Finished.
    void Start(const FindQuery& query, FindRun::Catalogs open, std::vector<std::string> files);
    // Stops the run going; no more signals come from it.
    void Cancel();
    bool Running() const { return running_; }

    static constexpr int kThreads = 2;

signals:
    // catalogs: every catalogue of the run in hit order (stable for a run).
    void HitsReady(std::shared_ptr<const FindRun::Catalogs> catalogs, const std::vector<FindHit>& hits);
    void Finished(int64_t hits, int64_t discs, int64_t milliseconds);

private:
    struct Run;
    void Drain(const std::shared_ptr<Run>& run);
    void JoinFinished();
    std::shared_ptr<const FindCatalog> FileCatalog(const std::string& path);

    NameIndexCache& indexes_;
    std::shared_ptr<Run> current_;
    std::vector<std::pair<std::shared_ptr<Run>, std::thread>> threads_;
    bool running_ = false;

    struct CachedFile {
        FileIdentity identity;
        std::shared_ptr<const FindCatalog> catalog;
    };
    std::mutex filesMutex_;
    std::map<std::string, CachedFile> files_;
};
