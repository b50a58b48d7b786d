#include "catalog/archive_tree.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "catalog/disc_scanner.h"
#include "catalog/image_tree.h"

namespace {

bool HasParentStep(std::string_view path) {
    while (!path.empty()) {
        size_t slash = path.find('/');
        if (path.substr(0, slash) == "..") return true;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return false;
}

bool Stopped(ScanProgress* progress, bool& cancelled) {
    if (!progress) return false;
    progress->ProcessPendingEvents();
    cancelled = progress->Cancelled();
    return cancelled;
}

// Reads the data of the current entry through into sink (made on first
// use), asking progress between pieces; false when that was stopped or the
// data is damaged.
bool ReadThrough(struct archive* reader, std::vector<char>& sink, ScanProgress* progress, bool& cancelled) {
    if (sink.empty()) sink.resize(64 * 1024);
    for (int pieces = 0;; ++pieces) {
        la_ssize_t n = archive_read_data(reader, sink.data(), sink.size());
        if (n == 0) return true;
        if (n < 0) return false;
        if (pieces % 16 == 15 && Stopped(progress, cancelled)) return false;
    }
}

}  // namespace

bool ReadArchiveTree(struct archive* reader, ImageTree& tree, ScanProgress* progress, std::string& problem,
                     bool& cancelled, const ArchiveTreeChecks& checks) {
    cancelled = false;
    struct archive_entry* entry = nullptr;
    uint64_t unpacked = 0;
    std::vector<char> sink;
    int result;
    while ((result = archive_read_next_header(reader, &entry)) == ARCHIVE_OK || result == ARCHIVE_WARN) {
        if (Stopped(progress, cancelled)) return false;
        const char* path = archive_entry_pathname_utf8(entry);
        if (!path) path = archive_entry_pathname(entry);
        if (!path) {
            problem = "an entry has no valid name";
            return false;
        }
        if (checks.RefuseEscapes && path[0] == '/') {
            problem = "an entry has an absolute path";
            return false;
        }
        if (checks.RefuseEscapes && HasParentStep(path)) {
            problem = "an entry leads out of the archive (\"..\")";
            return false;
        }
        if (checks.RefuseEncrypted && archive_entry_is_encrypted(entry)) {
            problem = "it is encrypted";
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
        unpacked += size;
        if (unpacked > checks.MaxUnpackedBytes) {
            problem = "it unpacks to far more than its own size (an archive bomb)";
            return false;
        }
        if (tree.AddPath(path, isDirectory, size, archive_entry_mtime(entry),
                         archive_entry_perm(entry) | type) == ImageTree::kRefused) {
            problem = tree.Problem();
            return false;
        }
        if (progress && tree.Count() % 1024 == 0) progress->Reading(path, static_cast<int32_t>(tree.Count()));
        if (checks.ReadThroughData && size > 0 && !ReadThrough(reader, sink, progress, cancelled)) {
            if (cancelled) return false;
            problem = "it is damaged";
            return false;
        }
    }
    if (result != ARCHIVE_EOF) {
        if (checks.RefuseEncrypted && archive_read_has_encrypted_entries(reader) > 0) {
            problem = "it is encrypted";
            return false;
        }
        const char* why = archive_error_string(reader);
        problem = why && why[0] ? why : "it is damaged";
        return false;
    }
    return true;
}
