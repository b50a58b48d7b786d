#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/record_fields.h"

class EntryList;

// What finding needs of one disc's entry records beyond the records
// themselves: which entries are directories and the folder tree they form,
// which gives any entry its folder without walking back through the list.
// Names are read from the records when they are looked for, so the index
// holds a bit per entry and a few bytes per directory.
class NameIndex {
public:
    explicit NameIndex(const EntryList& entries);
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;

    int32_t Count() const { return count_; }
    bool IsDirectory(int32_t entry) const {
        return (directoryBits_[static_cast<size_t>(entry) / 64] >> (static_cast<unsigned>(entry) % 64)) & 1;
    }

    // The folder an entry of this depth lies in: the nearest earlier
    // directory one level up, given as its position among the directories
    // (a slot), or -1 for the disc's top folder.
    int32_t FolderSlot(int32_t entry, int64_t depth) const;
    // The same for a record of the list the index was built from.
    int32_t FolderSlotOf(int32_t entry, const char* record) const {
        return FolderSlot(entry, DepthOf(record));
    }
    // The depth field of an entry record.
    static int64_t DepthOf(const char* record);
    // Depth and type of one digit each, as nearly every record has them.
    static bool HasOneDigitDepthAndType(const char* record) {
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        return digit(record[0]) && record[1] == kSeparator && digit(record[2]) &&
               (record[3] == kSeparator || record[3] == 0);
    }
    // Whether the type field of an entry record says directory.
    static bool IsDirectoryRecord(const char* record);
    int32_t DirectoryCount() const { return static_cast<int32_t>(directories_.size()); }
    int32_t DirectoryRecord(int32_t slot) const { return directories_[static_cast<size_t>(slot)].record; }
    int32_t DirectoryParent(int32_t slot) const { return directories_[static_cast<size_t>(slot)].parent; }

    // Bytes this index holds.
    size_t MemoryBytes() const;

    static constexpr char kSeparator = kFieldSeparator;

private:
    // FolderSlot given the last directory before the entry.
    int32_t FolderSlotFrom(int32_t last, int64_t depth) const;

    struct Directory {
        int32_t record;
        int32_t parent;  // slot of the directory it lies in, -1 for the top folder
        int64_t depth;
    };

    int32_t count_ = 0;
    std::vector<uint64_t> directoryBits_;  // bit i: entry i is a directory
    std::vector<Directory> directories_;   // in record order
};
