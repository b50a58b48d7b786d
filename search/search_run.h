#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "search/catalog_search.h"

class EntryList;
class TDatentraegerList;

// One run of the search window: every disc of a catalogue that is not removed,
// searched a slice at a time so that hits can be shown while it runs. The
// discs' names and entry lists are taken when the run is made, so the run
// needs the catalogue no longer and never follows later changes to it.
class SearchRun {
public:
    SearchRun(const TDatentraegerList& catalog, const SearchQuery& query);

    // The search text as searched for: lower case, at most 30 characters.
    const char* Text() const { return search_.Text(); }

    // Searches at most maxRecords more entry records, appending the hits to
    // results (disc name, file name, path). Returns false once every disc is
    // done.
    bool Step(EntryList& results, int64_t maxRecords);
    bool Done() const { return disc_ >= discs_.size(); }

    // The status line: "Searching in disc '%s' ..." while a disc is searched,
    // "%d entries found" with the number of hits once the run is done.
    std::string StatusText() const;

    // Cell texts of a result record: the disc name (at most 30 characters),
    // the file name, the path.
    static std::string ResultCellText(const char* result, int column);

private:
    struct Disc {
        std::string name;
        std::shared_ptr<const EntryList> entries;
    };

    CatalogSearch search_;
    std::vector<Disc> discs_;
    size_t disc_ = 0;     // the disc searched now
    int32_t record_ = 0;  // its next record
    bool begun_ = false;  // BeginDisc was called for disc_
    int64_t hits_ = 0;
};
