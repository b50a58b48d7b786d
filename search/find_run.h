#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "search/find_catalog.h"
#include "search/find_hit.h"
#include "search/find_query.h"

// One search of a query over several catalogues, on worker threads. Hits are
// handed over in batches, always in the order catalogue, disc slot, entry.
class FindRun {
public:
    using Catalogs = std::vector<std::shared_ptr<const FindCatalog>>;
    // Takes a batch; false stops the run.
    using Deliver = std::function<bool(const std::vector<FindHit>& batch)>;

    struct Summary {
        int64_t hits = 0;
        int64_t discs = 0;     // discs with at least one hit
        bool stopped = false;  // cancelled, refused by Deliver or cut by the limit
    };

    FindRun(FindQuery query, Catalogs catalogs);

    // Searches on threads workers; Deliver is called on the calling thread.
    // limit > 0 stops after that many hits. cancel is looked at all along.
    Summary Run(int threads, const std::atomic<bool>& cancel, const Deliver& deliver,
                int64_t limit = 0) const;

    const Catalogs& CatalogList() const { return catalogs_; }

private:
    struct Unit {
        uint32_t catalog;
        uint32_t disc;
        int32_t first;
        int32_t end;
    };
    // What one worker thread matches with.
    struct Scratch;
    void SearchUnit(const Unit& unit, Scratch& scratch, std::vector<FindHit>& hits) const;

    FindQuery query_;
    Catalogs catalogs_;
    std::vector<Unit> units_;
};
