#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "search/search_query.h"

class EntryList;
class SearchHits;
class TDatentraegerList;

// The search over all discs of one catalogue. Each hit is one record of
// three fields: disc name, file name (lower case; empty for a directory hit)
// and the disc-relative path (lower case, "/" separated, empty for the top
// directory's files).
class CatalogSearch {
public:
    // The text is cut at a NUL and to SearchQuery::kTextChars characters and
    // case-folded (FoldCase): a name matches whatever its case.
    explicit CatalogSearch(const SearchQuery& query);

    const char* Text() const { return text_.c_str(); }
    bool FileNames() const { return fileNames_; }
    bool DirectoryNames() const { return directoryNames_; }

    // Searches every disc that is not removed, in slot order; perDisc is
    // called with each disc's name before it is searched. Returns the number
    // of records appended to results.
    int32_t Run(const TDatentraegerList& catalog, EntryList& results,
                const std::function<void(const char* discName)>& perDisc = {});

    // One disc's entry records.
    void SearchDisc(const char* discName, const EntryList& entries, EntryList& results);

    // The same one record at a time: BeginDisc, then every record in order.
    // padded: at least 16 bytes may be read past the record's terminating NUL.
    void BeginDisc(const char* discName);
    void Record(const char* record, EntryList& results, bool padded = false);
    void Record(const char* record, SearchHits& hits, bool padded = false);

private:
    bool Contains(const char* text, size_t length) const;
    bool FieldContains(const char* field, bool padded) const;
    bool FoldedContains(const char* text, size_t length) const;

    std::string text_;
    size_t length_ = 0;
    bool ascii_ = true;           // text_ is ASCII: bytes compare with ASCII folding
    mutable std::string folded_;  // a text folded for a non-ASCII search text
    bool fileNames_;
    bool directoryNames_;
    // State of the disc being searched.
    std::string disc_;
    std::string path_;          // the current directory, "/a/b"
    std::vector<size_t> ends_;  // path_ length after each of its components
    int64_t level_ = 0;
    std::string hit_;
};
