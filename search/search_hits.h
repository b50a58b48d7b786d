#pragma once

#include <string_view>

#include "catalog/entry_list.h"

// Receives each hit of a search as it is found: the record's three fields
// separated by EntryList::kSeparator, valid only during the call.
class SearchHits {
public:
    virtual ~SearchHits() = default;
    virtual void Hit(std::string_view record) = 0;
};

// Hits appended to a list.
class SearchHitList : public SearchHits {
public:
    explicit SearchHitList(EntryList& results) : results_(results) {}
    void Hit(std::string_view record) override { results_.Add(record); }

private:
    EntryList& results_;
};
