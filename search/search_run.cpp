#include "search/search_run.h"

#include <algorithm>

#include "catalog/catalog_format.h"
#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "platform/utf8_text.h"
#include "resources/string_table.h"

SearchRun::SearchRun(const TDatentraegerList& catalog, const SearchQuery& query) : search_(query) {
    SDatentraegerData disc;
    for (int32_t i = 0; i < catalog.Count(); ++i) {
        if (catalog.GetDiscCopy(i, disc) < 0 || disc.Deleted) continue;
        discs_.push_back(Disc{disc.Name(), disc.Entries});
    }
    if (!query.fileNames && !query.directoryNames) disc_ = discs_.size();
}

bool SearchRun::Step(EntryList& results, int64_t maxRecords) {
    const int32_t before = results.Count();
    while (!Done() && maxRecords > 0) {
        const Disc& disc = discs_[disc_];
        if (!begun_) {
            search_.BeginDisc(disc.name.c_str());
            begun_ = true;
        }
        const int32_t count = disc.entries ? disc.entries->Count() : 0;
        const int32_t end =
            static_cast<int32_t>(std::min<int64_t>(count, static_cast<int64_t>(record_) + maxRecords));
        for (int32_t i = record_; i < end; ++i) search_.Record(disc.entries->Get(i), results);
        maxRecords -= end - record_;
        record_ = end;
        if (record_ >= count) {
            ++disc_;
            record_ = 0;
            begun_ = false;
            // An empty disc still costs a step, so a run of empty discs ends.
            --maxRecords;
        }
    }
    hits_ += results.Count() - before;
    return !Done();
}

std::string SearchRun::StatusText() const {
    if (Done()) return FormatResourceString(StringId::EntriesFound, 255, std::to_string(hits_).c_str());
    return FormatResourceString(StringId::SearchingDisc, 255, discs_[disc_].name.c_str());
}

std::string SearchRun::ResultCellText(const char* result, int column) {
    if (!result) return {};
    if (column == 0) {
        const std::string_view name = EntryList::FieldOf(result, 1);
        return std::string(name.substr(0, Utf8PrefixBytes(name, CatalogFormat::kDiscNameWidth)));
    }
    if (column == 1 || column == 2) return std::string(EntryList::FieldOf(result, column + 1));
    return {};
}
