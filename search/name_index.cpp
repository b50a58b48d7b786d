#include "search/name_index.h"

#include <algorithm>

#include "catalog/entry_list.h"
#include "platform/winstr.h"
#include "platform/utf8_text.h"

namespace {

int64_t FieldNumber(std::string_view field) {
    if (field.size() == 1 && field[0] >= '0' && field[0] <= '9') return field[0] - '0';
    return ParseDecimal(std::string(field).c_str());
}

}  // namespace

NameIndex::NameIndex(const EntryList& entries) {
    const int32_t count = entries.Count();
    starts_.reserve(static_cast<size_t>(count) + 1);
    names_.reserve(static_cast<size_t>(count) * 16);
    for (int32_t i = 0; i < count; ++i) {
        const char* record = entries.Get(i);
        starts_.push_back(static_cast<uint32_t>(names_.size()));
        bool directory = FieldNumber(EntryList::FieldOf(record, 2)) == 1;
        AppendFoldedCase(names_, EntryList::FieldOf(record, 3));
        names_.push_back(directory ? kDirectoryEnd : kFileEnd);
        if (directory) {
            int64_t depth = DepthOf(record);
            int32_t parent = FolderSlot(i, depth);
            directories_.push_back({i, parent, depth});
        }
    }
    starts_.push_back(static_cast<uint32_t>(names_.size()));
    names_.shrink_to_fit();
    directories_.shrink_to_fit();
}

int64_t NameIndex::DepthOf(const char* record) {
    return FieldNumber(EntryList::FieldOf(record, 1));
}

int32_t NameIndex::EntryAt(size_t position) const {
    auto after = std::upper_bound(starts_.begin(), starts_.end(), static_cast<uint32_t>(position));
    return static_cast<int32_t>(after - starts_.begin()) - 1;
}

int32_t NameIndex::FolderSlot(int32_t entry, int64_t depth) const {
    auto after = std::lower_bound(directories_.begin(), directories_.end(), entry,
                                  [](const Directory& d, int32_t record) { return d.record < record; });
    int32_t last = static_cast<int32_t>(after - directories_.begin()) - 1;
    // In pre-order the folder is the last directory before the entry or one
    // of its ancestors. A list that skips levels puts the entry at the top
    // rather than searching every directory for it.
    for (int32_t slot = last; slot >= 0; slot = directories_[static_cast<size_t>(slot)].parent) {
        int64_t d = directories_[static_cast<size_t>(slot)].depth;
        if (d == depth - 1) return slot;
        if (d < depth - 1) break;
    }
    return -1;
}

size_t NameIndex::MemoryBytes() const {
    return sizeof(*this) + names_.capacity() + starts_.capacity() * sizeof(uint32_t) +
           directories_.capacity() * sizeof(Directory);
}
