#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CatalogSearch;
class EntryList;
class SearchHits;

// Runs search over a catalogue file without loading it: the file is mapped
// and passed over a block at a time, only the lines that may matter going
// through the search (else it streams through the catalogue line reader).
// Gives the same records as loading the file and CatalogSearch::Run on it; a
// file changed while it is searched gives -1.
// perDisc runs before each disc is searched. Returns the number of records
// found, or -1 when the file cannot be read; problem, when given, then
// receives the file's name and the reason.
int32_t SearchCatalogFile(const std::string& path, CatalogSearch& search, SearchHits& hits,
                          const std::function<void(const char* discName)>& perDisc = {},
                          std::string* problem = nullptr);
// The same with the records appended to results; perDisc may take the
// records found so far out of results.
int32_t SearchCatalogFile(const std::string& path, CatalogSearch& search, EntryList& results,
                          const std::function<void(const char* discName)>& perDisc = {});
