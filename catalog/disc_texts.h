#pragma once

#include <cstddef>
#include <string_view>

#include "catalog/catalog_format.h"

// The six texts of a disc record, packed: each ends with a NUL and the next
// follows it. While they fit, they live in the object itself (an empty record
// or a junk line's); otherwise in one heap block of their size. Copies are deep.
class DiscTexts {
public:
    enum Field : int { Name, Description, Date, Used, Free, Id };
    static constexpr int kFieldCount = 6;
    // Characters kept of each field; the rest of a longer text is cut.
    static constexpr size_t kWidth[kFieldCount] = {CatalogFormat::kDiscNameWidth, 30, 8, 20, 20, 30};

    DiscTexts() = default;
    DiscTexts(const DiscTexts& other);
    DiscTexts(DiscTexts&& other) noexcept;
    DiscTexts& operator=(const DiscTexts& other);
    DiscTexts& operator=(DiscTexts&& other) noexcept;
    ~DiscTexts() { Release(); }

    // The text of a field, valid until the texts next change.
    const char* Get(Field field) const;
    // Sets one field, cut to its width and at its first NUL; the others stay.
    void Set(Field field, std::string_view text);
    // Sets all six fields the same way, in their order.
    void SetAll(const std::string_view (&texts)[kFieldCount]);

    // True when the texts need no heap block.
    bool Inline() const { return bytes_[kTag] == 0; }

private:
    // Fourteen bytes: with a record's two flags they fill the 16 bytes before
    // its pointers, and they hold six empty or six one-byte texts.
    static constexpr size_t kSize = 14;
    // The last byte: 0 when inline, where it can only be padding or the last
    // text's NUL; 1 when the first bytes hold the heap block's address.
    static constexpr size_t kTag = kSize - 1;

    static_assert(sizeof(char*) <= kTag, "the block's address leaves the tag free");

    const char* Data() const;
    // The bytes of the packed texts, their NULs included.
    size_t Length() const;
    // packed is never these texts' own bytes.
    void Assign(const char* packed, size_t length);
    void Release();

    char bytes_[kSize] = {};
};
