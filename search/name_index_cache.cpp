#include "search/name_index_cache.h"

#include "catalog/datentraeger_list.h"
#include "search/name_index.h"

std::shared_ptr<const NameIndex> NameIndexCache::IndexOf(const std::shared_ptr<const EntryList>& entries) {
    if (!entries) return nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = items_.find(entries.get());
        // The same address may belong to a new list once the old one is gone.
        if (it != items_.end() && it->second.entries.lock() == entries) return it->second.index;
    }
    // Built outside the lock, so that other lists are served meanwhile.
    auto index = std::make_shared<const NameIndex>(*entries);
    std::lock_guard<std::mutex> lock(mutex_);
    Item& item = items_[entries.get()];
    if (item.entries.lock() == entries && item.index) return item.index;
    item = {entries, index};
    if (++insertsSinceSweep_ >= 64) DropExpired();
    return index;
}

void NameIndexCache::Prepare(const TDatentraegerList& catalog) {
    for (TDatentraegerList::ListedDisc listed : catalog.ListedDiscs()) IndexOf(listed.disc.Entries);
    std::lock_guard<std::mutex> lock(mutex_);
    DropExpired();
}

NameIndexCache::~NameIndexCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    if (builder_.joinable()) builder_.join();
}

void NameIndexCache::PrepareInBackground(const TDatentraegerList& catalog) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (TDatentraegerList::ListedDisc listed : catalog.ListedDiscs())
            if (listed.disc.Entries) queue_.push_back(listed.disc.Entries);
        if (!builder_.joinable()) builder_ = std::thread([this] { BuildQueued(); });
    }
    queued_.notify_one();
}

void NameIndexCache::BuildQueued() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<const EntryList> entries = queue_.front().lock();
        queue_.pop_front();
        building_ = true;
        lock.unlock();
        IndexOf(entries);
        lock.lock();
        building_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void NameIndexCache::WaitForBackground() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !building_); });
}

void NameIndexCache::DropExpired() {
    insertsSinceSweep_ = 0;
    for (auto it = items_.begin(); it != items_.end();) {
        if (it->second.entries.expired())
            it = items_.erase(it);
        else
            ++it;
    }
}
