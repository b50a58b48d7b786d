#include "catalog/disc_update.h"

#include <algorithm>
#include <string_view>

#include "catalog/datentraeger_data.h"
#include "catalog/entry_list.h"

namespace {

struct FileKey {
    uint64_t hash;
    int32_t index;
};

constexpr uint64_t kOffset = 1469598103934665603ull;
constexpr uint64_t kPrime = 1099511628211ull;

uint64_t Mix(uint64_t hash, std::string_view text) {
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    return (hash ^ 0x2F) * kPrime;  // the separator, so "ab/c" and "a/bc" differ
}

int64_t Depth(std::string_view field) {
    int64_t depth = 0;
    for (char c : field) depth = depth * 10 + (c - '0');
    return depth;
}

// One hash per file of list, from the hashes of the folders above it; the
// records are in pre-order, a folder's record before its subtree.
std::vector<FileKey> FileKeys(const EntryList& list) {
    std::vector<FileKey> keys;
    std::vector<uint64_t> folders{kOffset};
    keys.reserve(static_cast<size_t>(list.Count()));
    for (int32_t i = 0; i < list.Count(); ++i) {
        int64_t depth = Depth(list.Field(i, 1));
        if (depth < 0 || static_cast<size_t>(depth) >= folders.size())
            depth = static_cast<int64_t>(folders.size()) - 1;
        uint64_t hash = Mix(folders[static_cast<size_t>(depth)], list.Field(i, 3));
        if (list.Field(i, 2) == "1") {
            folders.resize(static_cast<size_t>(depth) + 1);
            folders.push_back(hash);
        } else {
            keys.push_back({hash, i});
        }
    }
    std::sort(keys.begin(), keys.end(), [](const FileKey& a, const FileKey& b) {
        return a.hash < b.hash || (a.hash == b.hash && a.index < b.index);
    });
    return keys;
}

bool SameFile(const EntryList& a, int32_t i, const EntryList& b, int32_t j) {
    for (int field = 4; field <= 6; ++field)
        if (a.Field(i, field) != b.Field(j, field)) return false;
    return true;
}

// The path of record index on the disc, "/folder/name".
std::string PathOf(const EntryList& list, int32_t index) {
    std::vector<std::string_view> parts{list.Field(index, 3)};
    int64_t depth = Depth(list.Field(index, 1));
    for (int32_t i = index - 1; i >= 0 && depth > 0; --i) {
        if (list.Field(i, 2) == "1" && Depth(list.Field(i, 1)) == depth - 1) {
            parts.push_back(list.Field(i, 3));
            --depth;
        }
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        path.push_back('/');
        path.append(*it);
    }
    return path;
}

}  // namespace

std::string DiscChanges::Summary() const {
    if (None()) return "No changes";
    std::string text = std::to_string(Added) + (Added == 1 ? " file added, " : " files added, ") +
                       std::to_string(Removed) + " removed, " + std::to_string(Changed) + " changed";
    for (const std::string& path : FirstPaths) text += "\n" + path;
    return text;
}

DiscChanges CompareDiscEntries(const EntryList& before, const EntryList& after, size_t firstPaths) {
    std::vector<FileKey> old = FileKeys(before);
    std::vector<FileKey> fresh = FileKeys(after);
    DiscChanges changes;
    // The records that changed: in after (added, changed) or in before (removed).
    std::vector<int32_t> afterShown, beforeShown;
    size_t i = 0, j = 0;
    while (i < old.size() || j < fresh.size()) {
        if (j == fresh.size() || (i < old.size() && old[i].hash < fresh[j].hash)) {
            ++changes.Removed;
            beforeShown.push_back(old[i++].index);
        } else if (i == old.size() || fresh[j].hash < old[i].hash) {
            ++changes.Added;
            afterShown.push_back(fresh[j++].index);
        } else {
            if (!SameFile(before, old[i].index, after, fresh[j].index)) {
                ++changes.Changed;
                afterShown.push_back(fresh[j].index);
            }
            ++i;
            ++j;
        }
    }
    std::sort(afterShown.begin(), afterShown.end());
    std::sort(beforeShown.begin(), beforeShown.end());
    for (size_t k = 0; k < afterShown.size() && changes.FirstPaths.size() < firstPaths; ++k)
        changes.FirstPaths.push_back(PathOf(after, afterShown[k]));
    for (size_t k = 0; k < beforeShown.size() && changes.FirstPaths.size() < firstPaths; ++k)
        changes.FirstPaths.push_back(PathOf(before, beforeShown[k]));
    return changes;
}

void ApplyDiscUpdate(SDatentraegerData& disc, const SDatentraegerData& fresh) {
    disc.Entries = fresh.Entries;
    disc.SetUsed(fresh.Used());
    disc.SetFree(fresh.Free());
    disc.SetDate(fresh.Date());
    disc.Modified = 1;
}
