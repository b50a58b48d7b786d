#include "catalog/entry_list.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/name_order.h"
#include "platform/record_fields.h"
#include "platform/utf8_text.h"
#include "platform/winstr.h"

namespace {

// First growth 1000 slots, then 500 or half the capacity, whichever is more,
// so that building big lists stays linear.
int32_t GrownCapacity(int32_t capacity) {
    return capacity == 0 ? 1000 : capacity + std::max<int32_t>(500, capacity / 2);
}

}  // namespace

void EntryList::Reserve() {
    if (Count() < capacity_) return;
    const int32_t grown = GrownCapacity(capacity_);
    items_.reserve(static_cast<size_t>(grown));
    capacity_ = grown;
}

char* EntryList::Allocate(size_t bytes) {
    if (bytes > freeBytes_) {
        size_t size = std::max(bytes, nextBlock_);
        if (nextBlock_ < (1u << 22)) nextBlock_ *= 2;
        blocks_.emplace_back(new char[size]);
        free_ = blocks_.back().get();
        freeBytes_ = size;
    }
    char* p = free_;
    free_ += bytes;
    freeBytes_ -= bytes;
    return p;
}

void EntryList::Add(std::string_view text) {
    source_.reset();
    Reserve();
    char* copy = Allocate(text.size() + 1);
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = 0;
    items_.push_back(copy);
}

void EntryList::Add(const char* text) {
    Add(std::string_view(text ? text : ""));
}

void EntryList::AddShared(const char* text) {
    source_.reset();
    Reserve();
    items_.push_back(text);
}

void EntryList::AddShared(Texts&& texts) {
    source_.reset();
    const size_t count = items_.size() + texts.size();
    // The capacity the items one at a time would have grown to; the storage
    // itself is only what they take.
    while (static_cast<size_t>(capacity_) < count) capacity_ = GrownCapacity(capacity_);
    if (items_.empty())
        items_ = std::move(texts);
    else
        items_.insert(items_.end(), texts.begin(), texts.end());
}

void EntryList::KeepAlive(std::shared_ptr<const void> storage) {
    shared_.push_back(std::move(storage));
}

std::string_view EntryList::FieldOf(const char* item, int n) {
    return RecordField(item, n);
}

void EntryList::GetField(int32_t i, int n, char* out, size_t outSize) const {
    if (outSize == 0) return;
    std::string_view field = Field(i, n);
    size_t len = std::min(field.size(), outSize - 1);
    std::memcpy(out, field.data(), len);
    out[len] = 0;
}

void EntryList::AddFields(const char* f1, const char* f2, const char* f3, const char* f4, const char* f5,
                          const char* f6, const char* f7, const char* f8, const char* f9, const char* f10) {
    const char* fields[] = {f1, f2, f3, f4, f5, f6, f7, f8, f9, f10};
    std::string record;
    bool first = true;
    for (const char* field : fields) {
        if (!field) continue;
        if (!first) record += kSeparator;
        first = false;
        record += field;
    }
    Utf8CutToChars(record, kMaxRecord);
    Add(std::string_view(record));
}

void EntryList::Sort(bool ascending) {
    source_.reset();
    if (items_.size() < 2) return;
    if (ascending)
        std::stable_sort(items_.begin(), items_.end(),
                         [](const char* a, const char* b) { return CompareNamesNoCase(a, b) < 0; });
    else
        std::stable_sort(items_.begin(), items_.end(),
                         [](const char* a, const char* b) { return CompareBytes(a, b) > 0; });
}

void EntryList::Clear() {
    items_.clear();
    items_.shrink_to_fit();
    capacity_ = 0;
    blocks_.clear();
    free_ = nullptr;
    freeBytes_ = 0;
    nextBlock_ = 64 * 1024;
    shared_.clear();
    source_.reset();
}
