#include "search/qt/find_search.h"

#include <chrono>

#include <QMetaObject>

#include "search/name_index_cache.h"

struct FindSearch::Run {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::shared_ptr<FindRun::Catalogs> catalogs = std::make_shared<FindRun::Catalogs>();
    std::mutex mutex;
    std::vector<FindHit> pending;
    bool drainPosted = false;
};

FindSearch::FindSearch(NameIndexCache& indexes, QObject* parent) : QObject(parent), indexes_(indexes) {}

FindSearch::~FindSearch() {
    Cancel();
    for (auto& entry : threads_) entry.second.join();
}

void FindSearch::Cancel() {
    if (current_) current_->cancel = true;
    current_.reset();
    running_ = false;
}

void FindSearch::JoinFinished() {
    for (auto it = threads_.begin(); it != threads_.end();) {
        if (it->first->done) {
            it->second.join();
            it = threads_.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<const FindCatalog> FindSearch::FileCatalog(const std::string& path) {
    FileIdentity identity = IdentityOf(path);
    {
        std::lock_guard<std::mutex> lock(filesMutex_);
        auto it = files_.find(path);
        if (it != files_.end() && it->second.identity == identity) return it->second.catalog;
    }
    std::string problem;
    auto catalog = FindCatalog::Load(path, indexes_, problem);
    std::lock_guard<std::mutex> lock(filesMutex_);
    if (catalog)
        files_[path] = {identity, catalog};
    else
        files_.erase(path);
    return catalog;
}

void FindSearch::Start(const FindQuery& query, FindRun::Catalogs open, std::vector<std::string> files) {
    Cancel();
    JoinFinished();
    auto run = std::make_shared<Run>();
    current_ = run;
    running_ = true;
    std::thread thread([this, run, query, open = std::move(open), files = std::move(files)]() mutable {
        auto started = std::chrono::steady_clock::now();
        FindRun::Catalogs catalogs = std::move(open);
        for (const std::string& path : files) {
            if (run->cancel) break;
            if (auto catalog = FileCatalog(path)) catalogs.push_back(std::move(catalog));
        }
        *run->catalogs = catalogs;
        FindRun find(query, catalogs);
        FindRun::Summary summary =
            find.Run(kThreads, run->cancel, [this, run](const std::vector<FindHit>& batch) {
                std::lock_guard<std::mutex> lock(run->mutex);
                run->pending.insert(run->pending.end(), batch.begin(), batch.end());
                if (!run->drainPosted) {
                    run->drainPosted = true;
                    QMetaObject::invokeMethod(
                        this, [this, run] { Drain(run); }, Qt::QueuedConnection);
                }
                return true;
            });
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        if (!run->cancel) {
            QMetaObject::invokeMethod(
                this,
                [this, run, summary, ms] {
                    if (run != current_) return;
                    Drain(run);
                    running_ = false;
                    emit Finished(summary.hits, summary.discs, ms);
                },
                Qt::QueuedConnection);
        }
        run->done = true;
    });
    threads_.emplace_back(run, std::move(thread));
}

void FindSearch::Drain(const std::shared_ptr<Run>& run) {
    std::vector<FindHit> hits;
    {
        std::lock_guard<std::mutex> lock(run->mutex);
        hits.swap(run->pending);
        run->drainPosted = false;
    }
    if (run != current_ || hits.empty()) return;
    emit HitsReady(run->catalogs, hits);
}
