#include "search/find_run.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "catalog/entry_list.h"
#include "platform/utf8_text.h"
#include "search/name_index.h"
#include "search/record_name_finder.h"

namespace {

// Entries per piece of work: small enough that the first hits come at once
// and that a cancel is seen soon, large enough that handing out work costs
// nothing.
constexpr int32_t kUnitEntries = 16384;

// The folded folder paths of one disc ("/" for its top), each built once.
class FolderPaths {
public:
    FolderPaths(const EntryList& entries, const NameIndex& names) : entries_(entries), names_(names) {}
    std::string_view Of(int32_t slot) {
        if (slot < 0) return "/";
        auto it = paths_.find(slot);
        if (it != paths_.end()) return it->second;
        int32_t parent = names_.DirectoryParent(slot);
        std::string path = parent < 0 ? std::string() : std::string(Of(parent));
        path.push_back('/');
        AppendFoldedCase(path, entries_.Field(names_.DirectoryRecord(slot), 3));
        return paths_.emplace(slot, std::move(path)).first->second;
    }

private:
    const EntryList& entries_;
    const NameIndex& names_;
    std::unordered_map<int32_t, std::string> paths_;
};

}  // namespace

FindRun::FindRun(FindQuery query, Catalogs catalogs)
    : query_(std::move(query)), catalogs_(std::move(catalogs)) {
    if (query_.IsEmpty()) return;
    for (uint32_t c = 0; c < catalogs_.size(); ++c) {
        const std::vector<FindCatalog::Disc>& discs = catalogs_[c]->Discs();
        for (uint32_t d = 0; d < discs.size(); ++d) {
            if (!discs[d].names || !query_.MatchesDisc(discs[d].foldedName)) continue;
            const int32_t count = discs[d].names->Count();
            for (int32_t first = 0; first < count; first += kUnitEntries)
                units_.push_back({c, d, first, std::min(count, first + kUnitEntries)});
        }
    }
}

struct FindRun::Scratch {
    explicit Scratch(const std::string& literal) {
        if (!literal.empty()) finder.emplace(literal);
    }
    std::optional<RecordNameFinder> finder;  // none without a literal
    FindRegex::MatchBlock regex;
};

void FindRun::SearchUnit(const Unit& unit, Scratch& scratch, std::vector<FindHit>& hits) const {
    const FindCatalog::Disc& disc = catalogs_[unit.catalog]->Discs()[unit.disc];
    const NameIndex& names = *disc.names;
    const RecordView records = disc.entries->Records();
    FolderPaths folders(*disc.entries, names);
    std::string folded;
    // Inline in both loops: it runs once per entry looked at.
    auto consider = [&](int32_t k, std::string_view storedName) __attribute__((always_inline)) {
        FindQuery::Entry entry;
        folded.clear();
        AppendFoldedCase(folded, storedName);
        entry.name = folded;
        entry.directory = names.IsDirectory(k);
        entry.record = records[k];
        if (query_.NeedsFolder()) entry.folder = folders.Of(names.FolderSlotOf(k, entry.record));
        if (query_.Matches(entry, scratch.regex)) hits.push_back({unit.catalog, unit.disc, k});
    };
    if (!scratch.finder) {
        for (int32_t k = unit.first; k < unit.end; ++k) consider(k, EntryList::FieldOf(records[k], 3));
        return;
    }
    // Only names that hold the literal are looked at further, or not at all
    // when the literal is the whole query.
    const bool decides = query_.NameLiteralDecides();
    std::string_view name;
    for (int32_t k = unit.first; (k = scratch.finder->Next(records, k, unit.end, name)) < unit.end; ++k) {
        if (decides)
            hits.push_back({unit.catalog, unit.disc, k});
        else
            consider(k, name);
    }
}

FindRun::Summary FindRun::Run(int threads, const std::atomic<bool>& cancel, const Deliver& deliver,
                              int64_t limit) const {
    Summary summary;
    if (units_.empty()) return summary;
    std::mutex mutex;
    std::condition_variable ready;
    std::vector<std::vector<FindHit>> results(units_.size());
    std::vector<char> done(units_.size(), 0);
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    auto work = [&] {
        Scratch scratch(query_.NameLiteral());
        for (;;) {
            size_t u = next.fetch_add(1);
            if (u >= units_.size() || stop.load() || cancel.load()) return;
            std::vector<FindHit> hits;
            SearchUnit(units_[u], scratch, hits);
            {
                std::lock_guard<std::mutex> lock(mutex);
                results[u] = std::move(hits);
                done[u] = 1;
            }
            ready.notify_all();
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, threads); ++t) workers.emplace_back(work);

    // Batches leave in unit order, whichever worker finished first.
    bool lastHitDisc = false;
    Unit lastDisc{};
    for (size_t u = 0; u < units_.size(); ++u) {
        std::vector<FindHit> batch;
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (!done[u] && !cancel.load()) ready.wait_for(lock, std::chrono::milliseconds(5));
            if (!done[u]) break;
            batch = std::move(results[u]);
        }
        if (cancel.load()) break;
        if (batch.empty()) continue;
        if (limit > 0 && summary.hits + static_cast<int64_t>(batch.size()) > limit)
            batch.resize(static_cast<size_t>(limit - summary.hits));
        const Unit& unit = units_[u];
        if (!lastHitDisc || unit.catalog != lastDisc.catalog || unit.disc != lastDisc.disc) ++summary.discs;
        lastHitDisc = true;
        lastDisc = unit;
        summary.hits += static_cast<int64_t>(batch.size());
        if (!deliver(batch) || (limit > 0 && summary.hits >= limit)) {
            summary.stopped = true;
            break;
        }
    }
    stop = true;
    if (cancel.load()) summary.stopped = true;
    for (std::thread& worker : workers) worker.join();
    return summary;
}
