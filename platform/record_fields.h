#pragma once

#include <cstdint>
#include <string_view>

// Records are texts whose fields are separated by the byte 0x01 (a disc's
// directory entries, for one).
constexpr char kFieldSeparator = '\x01';

// Field n (from 1) of a record: the text after the (n-1)-th separator up to the
// next one or the end. n < 2, or a record with fewer than n fields, gives field 1.
std::string_view RecordField(const char* record, int n);

// A read-only run of records owned by someone else: count texts at records[0..count).
struct RecordView {
    const char* const* records = nullptr;
    int32_t count = 0;

    const char* operator[](int32_t i) const { return records[i]; }
};
