#pragma once

#include <map>
#include <memory>
#include <mutex>

class EntryList;
class NameIndex;
class TDatentraegerList;

// The name indexes of the entry lists in memory, each built once and dropped
// with its list. Safe to use from several threads.
class NameIndexCache {
public:
    // The one cache of the program.
    static NameIndexCache& Shared();

    // The index of entries, built now when there is none yet.
    std::shared_ptr<const NameIndex> IndexOf(const std::shared_ptr<const EntryList>& entries);
    // Builds the indexes of every listed disc of a catalogue just loaded, so
    // that the first search finds them ready.
    void Prepare(const TDatentraegerList& catalog);

private:
    struct Item {
        std::weak_ptr<const EntryList> entries;
        std::shared_ptr<const NameIndex> index;
    };
    void DropExpired();

    std::mutex mutex_;
    std::map<const EntryList*, Item> items_;
    size_t insertsSinceSweep_ = 0;
};
