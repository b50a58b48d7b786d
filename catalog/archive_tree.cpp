#include "catalog/archive_tree.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstring>

#include "catalog/disc_scanner.h"
#include "catalog/image_tree.h"

bool ReadArchiveTree(struct archive* reader, ImageTree& tree, ScanProgress* progress, std::string& problem,
                     bool& cancelled) {
    cancelled = false;
    struct archive_entry* entry = nullptr;
    int result;
    while ((result = archive_read_next_header(reader, &entry)) == ARCHIVE_OK || result == ARCHIVE_WARN) {
        if (progress) {
            progress->ProcessPendingEvents();
            if (progress->Cancelled()) {
                cancelled = true;
                return false;
            }
        }
        const char* path = archive_entry_pathname_utf8(entry);
        if (!path) path = archive_entry_pathname(entry);
        if (!path) {
            problem = "an entry has no valid name";
            return false;
        }
        mode_t type = archive_entry_filetype(entry);
        bool isDirectory = type == AE_IFDIR;
        uint64_t size = archive_entry_size_is_set(entry) && archive_entry_size(entry) > 0
                            ? static_cast<uint64_t>(archive_entry_size(entry))
                            : 0;
        const char* target = archive_entry_hardlink_utf8(entry);
        if (!target) target = archive_entry_hardlink(entry);
        if (target && !isDirectory) tree.FileSizeAt(target, size);
        if (type == AE_IFLNK) {
            const char* link = archive_entry_symlink_utf8(entry);
            if (!link) link = archive_entry_symlink(entry);
            size = link ? std::strlen(link) : 0;
        }
        if (tree.AddPath(path, isDirectory, size, archive_entry_mtime(entry),
                         archive_entry_perm(entry) | type) == ImageTree::kRefused) {
            problem = tree.Problem();
            return false;
        }
        if (progress && tree.Count() % 1024 == 0) progress->Reading(path, static_cast<int32_t>(tree.Count()));
    }
    if (result != ARCHIVE_EOF) {
        const char* why = archive_error_string(reader);
        problem = why && why[0] ? why : "it is damaged";
        return false;
    }
    return true;
}
