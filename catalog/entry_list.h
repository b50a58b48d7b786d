#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/entry_source.h"
#include "platform/default_init_allocator.h"
#include "platform/record_fields.h"

// A growable list of owned texts. Holds a disc's directory records (fields
// separated by 0x01) and serves windows as a plain text list.
//
// Texts live in large blocks owned by the list instead of one allocation each;
// AddShared lets a reader hand in texts that stay inside its own file buffer,
// which the list then keeps alive.
class EntryList {
public:
    static constexpr char kSeparator = kFieldSeparator;
    // Characters of a record; each may take up to four bytes.
    static constexpr size_t kMaxRecord = 2048;
    static constexpr size_t kMaxRecordBytes = kMaxRecord * 4;
    // Pointers to texts; resized without being written, so that several
    // threads may fill one.
    using Texts = std::vector<const char*, DefaultInitAllocator<const char*>>;

    EntryList() = default;
    ~EntryList() = default;
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    int32_t Capacity() const { return capacity_; }

    // Appends a private copy of text (or of its first length bytes).
    void Add(const char* text);
    void Add(std::string_view text);
    // Appends a text that lives in storage kept alive by KeepAlive.
    void AddShared(const char* text);
    // Appends texts that live in storage kept alive by KeepAlive, all at once.
    void AddShared(Texts&& texts);
    void KeepAlive(std::shared_ptr<const void> storage);

    // The text of item i, or null when i is out of range.
    const char* Get(int32_t i) const { return (i < 0 || i >= Count()) ? nullptr : items_[i]; }
    // The items as a plain view, valid until the list changes.
    RecordView Records() const { return RecordView{items_.data(), Count()}; }

    // Field n (from 1) of item i. The field starts after the (n-1)-th separator
    // and ends at the next one or at the end. n < 2, an empty item or fewer than
    // n fields give field 1. i must be valid.
    std::string_view Field(int32_t i, int n) const { return FieldOf(items_[i], n); }
    static std::string_view FieldOf(const char* item, int n);
    // Copies Field(i, n) into out (cut to outSize - 1) and terminates it.
    void GetField(int32_t i, int n, char* out, size_t outSize) const;
    template <size_t N>
    void GetField(int32_t i, int n, char (&out)[N]) const {
        GetField(i, n, out, N);
    }

    // Joins the non-null arguments with the separator and appends the record,
    // cut to kMaxRecord characters.
    void AddFields(const char* f1, const char* f2 = nullptr, const char* f3 = nullptr,
                   const char* f4 = nullptr, const char* f5 = nullptr, const char* f6 = nullptr,
                   const char* f7 = nullptr, const char* f8 = nullptr, const char* f9 = nullptr,
                   const char* f10 = nullptr);

    // Ascending: by CompareNamesNoCase. Descending: case-sensitive bytes.
    // Stable, the order of the classic adjacent-swap sort, in O(n log n).
    void Sort(bool ascending);

    // Frees every item; Count and Capacity become 0.
    void Clear();

    // Where the records stand in a file as written, so that a save can copy
    // them from there; null once the list changed since, or when unknown.
    const EntrySource* Source() const { return source_ ? &*source_ : nullptr; }
    void SetSource(const EntrySource& source) { source_ = source; }

private:
    void Reserve();
    char* Allocate(size_t bytes);

    Texts items_;
    int32_t capacity_ = 0;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    size_t freeBytes_ = 0;
    size_t nextBlock_ = 64 * 1024;
    std::vector<std::shared_ptr<const void>> shared_;
    std::optional<EntrySource> source_;
};

// The records of a list that may be missing (no list: no records).
inline RecordView RecordsOf(const EntryList* list) {
    return list ? list->Records() : RecordView{};
}
