#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class EntryList;

// The names of one disc's entry records, folded for case-insensitive finding
// and laid end to end, so that a search runs over one block of memory instead
// of every record. Each name is followed by '\n' for a file or '\r' for a
// directory: stored texts contain neither, so a match of a pattern without
// them never spans two names. The folders of the directory records are kept
// too, which gives any entry its folder without walking back through the list.
class NameIndex {
public:
    explicit NameIndex(const EntryList& entries);
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;

    int32_t Count() const { return static_cast<int32_t>(starts_.size()) - 1; }
    // Every folded name with its end byte.
    std::string_view Names() const { return names_; }
    size_t Start(int32_t entry) const { return starts_[static_cast<size_t>(entry)]; }
    // The folded name of an entry, without its end byte.
    std::string_view Name(int32_t entry) const {
        return std::string_view(names_).substr(Start(entry), Start(entry + 1) - Start(entry) - 1);
    }
    bool IsDirectory(int32_t entry) const { return names_[Start(entry + 1) - 1] == kDirectoryEnd; }
    // The entry whose name (or end byte) holds the byte at position.
    int32_t EntryAt(size_t position) const;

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
    int32_t DirectoryCount() const { return static_cast<int32_t>(directories_.size()); }
    int32_t DirectoryRecord(int32_t slot) const { return directories_[static_cast<size_t>(slot)].record; }
    int32_t DirectoryParent(int32_t slot) const { return directories_[static_cast<size_t>(slot)].parent; }

    // Bytes this index holds.
    size_t MemoryBytes() const;

    static constexpr char kFileEnd = '\n';
    static constexpr char kDirectoryEnd = '\r';

private:
    struct Directory {
        int32_t record;
        int32_t parent;  // slot of the directory it lies in, -1 for the top folder
        int64_t depth;
    };

    std::string names_;
    std::vector<uint32_t> starts_;        // Count() + 1 offsets into names_
    std::vector<Directory> directories_;  // in record order
};
