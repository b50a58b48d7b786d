// Parses arbitrary bytes as a find query and, when it parses, runs it over
// a catalogue read from the rest of the input: the run must give the same
// hits on one thread and on three, each hit an entry of a listed disc whose
// texts can be made, and a malformed query must come with a message.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "search/find_catalog.h"
#include "search/find_hit_text.h"
#include "search/find_query.h"
#include "search/find_run.h"
#include "search/name_index.h"
#include "search/name_index_cache.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::vector<FindHit> Hits(const FindRun& run, int threads) {
    std::vector<FindHit> hits;
    std::atomic<bool> cancel{false};
    run.Run(threads, cancel, [&](const std::vector<FindHit>& batch) {
        hits.insert(hits.end(), batch.begin(), batch.end());
        return true;
    });
    return hits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The query is the first line, the catalogue the rest.
    size_t newline = input.find('\n');
    std::string_view text = input.substr(0, newline);
    FindQuery query;
    std::string error;
    if (!FindQuery::Parse(text, query, error)) {
        FuzzCheck(!error.empty(), "a malformed query without a message");
        return 0;
    }
    TDatentraegerList catalog;
    catalog.LoadText(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1),
                     LabelDefaults());
    NameIndexCache cache;
    FindRun::Catalogs catalogs{std::make_shared<const FindCatalog>("fuzz.cat", catalog, cache)};
    FindRun run(query, catalogs);
    std::vector<FindHit> one = Hits(run, 1);
    std::vector<FindHit> three = Hits(run, 3);
    FuzzCheck(one.size() == three.size(), "hit counts differ between thread counts");
    for (size_t i = 0; i < one.size(); ++i) {
        const FindHit& hit = one[i];
        FuzzCheck(hit.catalog == three[i].catalog && hit.disc == three[i].disc && hit.entry == three[i].entry,
                  "hits differ between thread counts");
        FuzzCheck(hit.disc < catalogs[0]->Discs().size(), "a hit outside the discs");
        FuzzCheck(hit.entry >= 0 && hit.entry < catalogs[0]->Discs()[hit.disc].names->Count(),
                  "a hit outside the entries");
        for (int column = 0; column < FindHitText::kColumns; ++column)
            FindHitText::Cell(catalogs, hit, column);
        if (i > 0) {
            const FindHit& before = one[i - 1];
            FuzzCheck(before.disc < hit.disc || (before.disc == hit.disc && before.entry < hit.entry),
                      "hits out of order");
        }
    }
    return 0;
}
