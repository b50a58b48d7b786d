#include "catalog/disc_update.h"

#include <algorithm>
#include <cstring>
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

// Walks one list in order and knows the path hash of the folder that holds
// its current record; the records are in pre-order, a folder before its
// subtree.
class Walk {
public:
    explicit Walk(const EntryList& list) : list_(list) {}
    bool Done() const { return index_ >= list_.Count(); }
    int32_t Index() const { return index_; }
    const char* Record() const { return list_.Get(index_); }
    const char* Ahead(int32_t k) const { return list_.Get(index_ + k); }
    uint64_t Parent() const { return folders_[Level()]; }
    bool IsFolder() const { return list_.Field(index_, 2) == "1"; }
    uint64_t Hash() const { return Mix(Parent(), list_.Field(index_, 3)); }
    void Next() {
        if (IsFolder()) {
            size_t level = Level();
            uint64_t hash = Hash();
            folders_.resize(level + 1);
            folders_.push_back(hash);
        }
        ++index_;
    }

private:
    size_t Level() const {
        int64_t depth = Depth(list_.Field(index_, 1));
        return depth < 0 || static_cast<size_t>(depth) >= folders_.size() ? folders_.size() - 1
                                                                          : static_cast<size_t>(depth);
    }

    const EntryList& list_;
    int32_t index_ = 0;
    std::vector<uint64_t> folders_{kOffset};
};

// Depth, kind and name of two records alike.
bool SameEntry(const char* a, const char* b) {
    int separators = 0;
    for (; *a && *a == *b; ++a, ++b)
        if (*a == EntryList::kSeparator && ++separators == 3) return true;
    return (*a == 0 || *a == EntryList::kSeparator) && (*b == 0 || *b == EntryList::kSeparator) &&
           separators == 2;
}

void Unmatched(Walk& walk, std::vector<FileKey>& keys) {
    if (!walk.IsFolder()) keys.push_back({walk.Hash(), walk.Index()});
    walk.Next();
}

void SortKeys(std::vector<FileKey>& keys) {
    std::sort(keys.begin(), keys.end(), [](const FileKey& a, const FileKey& b) {
        return a.hash < b.hash || (a.hash == b.hash && a.index < b.index);
    });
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
    // Both lists come in the scanner's order: walk them side by side, pass
    // over equal records, and keep the others (found by looking a few
    // records ahead) to be matched by path at the end.
    constexpr int32_t kLookAhead = 16;
    Walk a(before), b(after);
    std::vector<FileKey> old, fresh;
    DiscChanges changes;
    std::vector<int32_t> afterShown, beforeShown;
    while (!a.Done() && !b.Done()) {
        const char* x = a.Record();
        const char* y = b.Record();
        if (a.Parent() == b.Parent() && SameEntry(x, y)) {
            if (std::strcmp(x, y) != 0 && !a.IsFolder() && !SameFile(before, a.Index(), after, b.Index())) {
                ++changes.Changed;
                afterShown.push_back(b.Index());
            }
            a.Next();
            b.Next();
            continue;
        }
        int32_t skipAfter = 0, skipBefore = 0;
        for (int32_t k = 1; k <= kLookAhead && !skipAfter && !skipBefore; ++k) {
            if (b.Index() + k < after.Count() && SameEntry(x, b.Ahead(k)))
                skipAfter = k;
            else if (a.Index() + k < before.Count() && SameEntry(a.Ahead(k), y))
                skipBefore = k;
        }
        if (!skipAfter && !skipBefore) skipAfter = skipBefore = 1;
        for (int32_t k = 0; k < skipAfter; ++k) Unmatched(b, fresh);
        for (int32_t k = 0; k < skipBefore; ++k) Unmatched(a, old);
    }
    while (!a.Done()) Unmatched(a, old);
    while (!b.Done()) Unmatched(b, fresh);
    SortKeys(old);
    SortKeys(fresh);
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
