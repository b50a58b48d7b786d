#include "search/name_index.h"

#include <algorithm>
#include <cstring>

#include "catalog/entry_list.h"
#include "platform/winstr.h"
#include "platform/utf8_text.h"

namespace {

int64_t FieldNumber(std::string_view field) {
    // Plain digits, as every scanned record has them, without a copy.
    if (!field.empty() && field.size() <= 18) {
        int64_t value = 0;
        size_t i = 0;
        for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
            value = value * 10 + (field[i] - '0');
        if (i == field.size()) return value;
    }
    return ParseDecimal(std::string(field).c_str());
}

// Fields 1 to 3 of a record by the GetField rule (a missing field is field 1).
void FirstFields(const char* record, std::string_view (&fields)[3]) {
    const char* ends[3] = {nullptr, nullptr, nullptr};
    const char* p = record;
    int found = 0;
    for (; *p && found < 3; ++p)
        if (*p == EntryList::kSeparator) ends[found++] = p;
    const char* end = found < 3 ? p + std::strlen(p) : nullptr;
    const char* starts[3] = {record, ends[0] ? ends[0] + 1 : nullptr, ends[1] ? ends[1] + 1 : nullptr};
    for (int n = 0; n < 3; ++n) {
        if (!starts[n]) {
            fields[n] = fields[0];
            continue;
        }
        const char* stop = ends[n] ? ends[n] : end;
        fields[n] = std::string_view(starts[n], static_cast<size_t>(stop - starts[n]));
    }
}

}  // namespace

NameIndex::NameIndex(const EntryList& entries) {
    const int32_t count = entries.Count();
    starts_.reserve(static_cast<size_t>(count) + 1);
    names_.reserve(static_cast<size_t>(count) * 16);
    for (int32_t i = 0; i < count; ++i) {
        const char* record = entries.Get(i);
        starts_.push_back(static_cast<uint32_t>(names_.size()));
        std::string_view fields[3];
        FirstFields(record, fields);
        bool directory = FieldNumber(fields[1]) == 1;
        AppendFoldedCase(names_, fields[2]);
        names_.push_back(directory ? kDirectoryEnd : kFileEnd);
        if (directory) {
            int64_t depth = FieldNumber(fields[0]);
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
