#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct LocalFileTime;

// The text a native file name is recorded as: UTF-8 (a name that is no UTF-8
// read as Windows-1252) without record breakers. Points into raw when it needs no change, else into scratch.
const char* StoredEntryName(const char* raw, std::string& scratch);

// Appends one entry record and its terminating NUL to text:
// depth 0x01 kind 0x01 name [0x01 size 0x01 date 0x01 time 0x01 attributes],
// the file fields only for a file: its size in KB plus one, the time as the
// two-second DOS format holds it, the attribute letters. An all-uppercase
// name keeps only its first letter upper case; the record is cut to
// EntryList::kMaxRecord characters. Returns the offset of the record in text.
size_t AppendEntryRecord(std::string& text, std::string_view depthText, bool isDirectory,
                         const char* storedName, uint64_t size, const LocalFileTime& modified,
                         uint32_t attributes);
