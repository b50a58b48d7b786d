#include "search/name_index.h"

#include <algorithm>
#include <string>

#include "catalog/entry_list.h"
#include "platform/winstr.h"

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

// Fields 1 and 2 of a record by the GetField rule (a missing field is field 1).
void FirstTwoFields(const char* record, std::string_view& depth, std::string_view& type) {
    const char* p = record;
    while (*p && *p != EntryList::kSeparator) ++p;
    depth = std::string_view(record, static_cast<size_t>(p - record));
    if (!*p) {
        type = depth;
        return;
    }
    const char* start = ++p;
    while (*p && *p != EntryList::kSeparator) ++p;
    type = std::string_view(start, static_cast<size_t>(p - start));
}

bool DirectoryType(std::string_view type) {
    // The common "0" and "1" without parsing.
    return type.size() == 1 ? type[0] == '1' : FieldNumber(type) == 1;
}

}  // namespace

NameIndex::NameIndex(const EntryList& entries) : count_(entries.Count()) {
    directoryBits_.assign((static_cast<size_t>(count_) + 63) / 64, 0);
    const RecordView records = entries.Records();
    for (int32_t i = 0; i < count_; ++i) {
        const char* record = records[i];
        int64_t depth;
        if (HasOneDigitDepthAndType(record)) {
            if (record[2] != '1') continue;
            depth = record[0] - '0';
        } else {
            std::string_view depthField, typeField;
            FirstTwoFields(record, depthField, typeField);
            if (!DirectoryType(typeField)) continue;
            depth = FieldNumber(depthField);
        }
        directoryBits_[static_cast<size_t>(i) / 64] |= uint64_t{1} << (static_cast<unsigned>(i) % 64);
        // Every directory so far lies before this one.
        const int32_t parent = FolderSlotFrom(static_cast<int32_t>(directories_.size()) - 1, depth);
        directories_.push_back({i, parent, depth});
    }
    directories_.shrink_to_fit();
}

int64_t NameIndex::DepthOf(const char* record) {
    return FieldNumber(EntryList::FieldOf(record, 1));
}

bool NameIndex::IsDirectoryRecord(const char* record) {
    std::string_view depthField, typeField;
    FirstTwoFields(record, depthField, typeField);
    return DirectoryType(typeField);
}

int32_t NameIndex::FolderSlot(int32_t entry, int64_t depth) const {
    auto after = std::lower_bound(directories_.begin(), directories_.end(), entry,
                                  [](const Directory& d, int32_t record) { return d.record < record; });
    return FolderSlotFrom(static_cast<int32_t>(after - directories_.begin()) - 1, depth);
}

int32_t NameIndex::FolderSlotFrom(int32_t last, int64_t depth) const {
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
    return sizeof(*this) + directoryBits_.capacity() * sizeof(uint64_t) +
           directories_.capacity() * sizeof(Directory);
}
