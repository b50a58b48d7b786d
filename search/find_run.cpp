#include "search/find_run.h"

#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "catalog/entry_list.h"
#include "search/name_index.h"

namespace {

// Entries per piece of work: small enough that the first hits come at once
// and that a cancel is seen soon, large enough that handing out work costs
// nothing.
constexpr int32_t kUnitEntries = 16384;

// The folded folder paths of one disc ("/" for its top), each built once.
class FolderPaths {
public:
    explicit FolderPaths(const NameIndex& names) : names_(names) {}
    std::string_view Of(int32_t slot) {
        if (slot < 0) return "/";
        auto it = paths_.find(slot);
        if (it != paths_.end()) return it->second;
        int32_t parent = names_.DirectoryParent(slot);
        std::string path = parent < 0 ? std::string() : std::string(Of(parent));
        path.push_back('/');
        path.append(names_.Name(names_.DirectoryRecord(slot)));
        return paths_.emplace(slot, std::move(path)).first->second;
    }

private:
    const NameIndex& names_;
    std::unordered_map<int32_t, std::string> paths_;
};

// The first occurrence of needle in [from, end), or null. Sixteen places
// at a time: where both the needle's first and last byte are, then a plain
// comparison there.
const char* FindBytes(const char* from, const char* end, const std::string& needle) {
    const size_t m = needle.size();
    if (static_cast<size_t>(end - from) < m) return nullptr;
    const char* last = end - m;  // the last place a match may start
#if defined(__SSE2__)
    if (m >= 2) {
        const __m128i first = _mm_set1_epi8(needle[0]);
        const __m128i final = _mm_set1_epi8(needle[m - 1]);
        for (; from + 16 <= last + 1; from += 16) {
            __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + m - 1));
            unsigned mask = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, final))));
            for (; mask; mask &= mask - 1) {
                const char* at = from + __builtin_ctz(mask);
                if (memcmp(at + 1, needle.data() + 1, m - 2) == 0) return at;
            }
        }
    }
#endif
    const void* found = memmem(from, static_cast<size_t>(end - from), needle.data(), m);
    return static_cast<const char*>(found);
}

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

void FindRun::SearchUnit(const Unit& unit, std::vector<FindHit>& hits) const {
    const FindCatalog::Disc& disc = catalogs_[unit.catalog]->Discs()[unit.disc];
    const NameIndex& names = *disc.names;
    const EntryList& entries = *disc.entries;
    FolderPaths folders(names);
    auto consider = [&](int32_t k) {
        FindQuery::Entry entry;
        entry.name = names.Name(k);
        entry.directory = names.IsDirectory(k);
        entry.record = entries.Get(k);
        if (query_.NeedsFolder()) entry.folder = folders.Of(names.FolderSlotOf(k, entry.record));
        if (query_.Matches(entry)) hits.push_back({unit.catalog, unit.disc, k});
    };
    const std::string& literal = query_.NameLiteral();
    if (literal.empty()) {
        for (int32_t k = unit.first; k < unit.end; ++k) consider(k);
        return;
    }
    // Only names that hold the literal are looked at; one block of memory
    // holds them all.
    const char* all = names.Names().data();
    size_t at = names.Start(unit.first);
    const size_t end = names.Start(unit.end);
    int32_t k = unit.first;
    while (at < end) {
        const char* found = FindBytes(all + at, all + end, literal);
        if (!found) break;
        // Hits come in order: the entry is found by walking on from the last.
        const size_t position = static_cast<size_t>(found - all);
        while (names.Start(k + 1) <= position) ++k;
        consider(k);
        at = names.Start(++k);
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
        for (;;) {
            size_t u = next.fetch_add(1);
            if (u >= units_.size() || stop.load() || cancel.load()) return;
            std::vector<FindHit> hits;
            SearchUnit(units_[u], hits);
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
