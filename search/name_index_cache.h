#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class EntryList;
class NameIndex;
class TDatentraegerList;

// The name indexes of the entry lists in memory, each built once and dropped
// with its list. Safe to use from several threads. The program's windows
// share the one of the application context; the CLI makes its own.
class NameIndexCache {
public:
    NameIndexCache() = default;
    ~NameIndexCache();
    NameIndexCache(const NameIndexCache&) = delete;
    NameIndexCache& operator=(const NameIndexCache&) = delete;

    // The index of entries, built now when there is none yet.
    std::shared_ptr<const NameIndex> IndexOf(const std::shared_ptr<const EntryList>& entries);
    // Builds the indexes of every listed disc of a catalogue just loaded, so
    // that the first search finds them ready.
    void Prepare(const TDatentraegerList& catalog);
    // The same on a thread of the cache's own, so that loading does not wait
    // for it; a search that comes first builds what it needs itself.
    void PrepareInBackground(const TDatentraegerList& catalog);
    // Waits until the background work handed in so far is done.
    void WaitForBackground();

private:
    struct Item {
        std::weak_ptr<const EntryList> entries;
        std::shared_ptr<const NameIndex> index;
    };
    void DropExpired();
    void BuildQueued();

    std::mutex mutex_;
    std::map<const EntryList*, Item> items_;
    size_t insertsSinceSweep_ = 0;
    std::deque<std::weak_ptr<const EntryList>> queue_;
    bool building_ = false;
    bool stopping_ = false;
    std::condition_variable queued_;
    std::condition_variable idle_;
    std::thread builder_;
};
