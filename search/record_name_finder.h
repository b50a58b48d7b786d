#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record_fields.h"

// Looks for a folded text in the name field (field 3) of entry records
// without folding every name first. A name of ASCII only is compared
// ignoring ASCII case, sixteen places at a time; any other name is folded in
// full and then searched, so the answer is always the one for the folded name.
class RecordNameFinder {
public:
    // literal: folded and not empty. One finder per thread: it folds names
    // into a buffer of its own.
    explicit RecordNameFinder(std::string literal);

    // Whether the folded name of record holds the literal; name is set to
    // the name as stored either way.
    bool Find(const char* record, std::string_view& name);
    // The first of records[from, end) whose folded name holds the literal,
    // or end; name is set to its name as stored.
    int32_t Next(RecordView records, int32_t from, int32_t end, std::string_view& name);

    // Where the name field of a record starts (the record itself when it has
    // fewer than three fields, whose name is then its first field).
    static const char* NameStart(const char* record);

private:
    std::string literal_;
    std::string folded_;  // the last name not of ASCII only, folded
};
