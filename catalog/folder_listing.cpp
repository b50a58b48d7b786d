#include "catalog/folder_listing.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "catalog/entry_record.h"
#include "catalog/mount_boundary.h"
#include "platform/dir_list.h"
#include "platform/name_order.h"
#include "platform/winstr.h"

void FolderListing::Clear() {
    text.clear();
    dirs.clear();
    files.clear();
    passes = 0;
    fileBytes = 0;
}

bool FolderListing::Fill(DirList& list, const MountBoundary& mounts, const std::string& folderPath,
                         const char* depthText, const std::function<bool()>& keepGoing) {
    std::string scratch;
    DirListEntry entry;
    while (list.Next(entry)) {
        ++passes;
        if (!keepGoing()) return false;
        const char* raw = entry.Name;
        if (CompareNoCaseAscii(raw, "RECYCLED") == 0) continue;
        if (!entry.IsDirectory) fileBytes += entry.Size;
        ListingItem item;
        item.record = AppendEntryRecord(text, depthText, entry.IsDirectory, StoredEntryName(raw, scratch),
                                        entry.Size, entry.Modified, entry.Attributes);
        item.inode = entry.Inode;
        item.device = entry.Device;
        item.descend = entry.IsDirectory && mounts.Contains(entry, folderPath);
        if (entry.IsDirectory) {
            item.rawName = text.size();
            text.append(raw);
            text.push_back(0);
            dirs.push_back(item);
        } else {
            files.push_back(item);
        }
    }
    return true;
}

void FolderListing::Sort() {
    auto ascending = [this](const ListingItem& a, const ListingItem& b) {
        return CompareNamesNoCase(At(a.record), At(b.record)) < 0;
    };
    std::stable_sort(dirs.begin(), dirs.end(), ascending);
    std::stable_sort(files.begin(), files.end(), ascending);
}

bool FolderListing::AnyDescent() const {
    return std::any_of(dirs.begin(), dirs.end(), [](const ListingItem& i) { return i.descend; });
}

size_t FolderListing::Bytes() const {
    return sizeof *this + text.capacity() + (dirs.capacity() + files.capacity()) * sizeof(ListingItem);
}

void FormatDepthText(int64_t depth, char (&out)[24]) {
    char* end = std::to_chars(out, out + sizeof out - 1, depth).ptr;
    *end = 0;
}
