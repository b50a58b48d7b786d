#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DirList;
class MountBoundary;

// One entry of a directory read for a scan.
struct ListingItem {
    static constexpr uint32_t kNoTask = UINT32_MAX;

    size_t record = 0;   // offset of the NUL-terminated record in the listing's text
    size_t rawName = 0;  // offset of the on-disk name (subdirectories only)
    ino_t inode = 0;     // subdirectories: what a later open must find again
    dev_t device = 0;
    bool descend = false;     // same mount: read its contents
    uint32_t task = kNoTask;  // its read ahead on another thread, if queued
};

// The records of one directory: its subdirectories and its files, each group
// in ascending Sort order once Sort ran. "RECYCLED" in any letter case is
// left out.
struct FolderListing {
    std::string text;
    std::vector<ListingItem> dirs;
    std::vector<ListingItem> files;
    int32_t passes = 0;      // entries the directory pass returned, left-out ones too
    uint64_t fileBytes = 0;  // the sizes of the files recorded

    const char* At(size_t offset) const { return text.data() + offset; }
    void Clear();
    // Reads list to its end, or until keepGoing (asked before each entry)
    // says no (false). depthText goes into every record; folderPath is the
    // native path of the directory, for telling mounts apart.
    bool Fill(DirList& list, const MountBoundary& mounts, const std::string& folderPath,
              const char* depthText, const std::function<bool()>& keepGoing);
    void Sort();
    bool AnyDescent() const;
    // Roughly the memory the listing holds.
    size_t Bytes() const;
};

// The depth field of records, as text.
void FormatDepthText(int64_t depth, char (&out)[24]);
