#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class EntryList;
class NameIndexCache;

// Finds the entry record a hit of the catalogue search stands for. Its file
// name and path are lower-cased (A to Z), so the record is the first whose
// name and folder match without that case: a file of that name in that
// folder, or (name empty) the folder the path names.
class SearchHitLocator {
public:
    // The record index, or -1 when no record matches; the name index of
    // entries is taken from indexes.
    static int32_t EntryOf(const std::shared_ptr<const EntryList>& entries, std::string_view name,
                           std::string_view path, NameIndexCache& indexes);
};
