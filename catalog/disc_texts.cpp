#include "catalog/disc_texts.h"

#include <cstring>

#include "platform/utf8_text.h"

namespace {

// Room for the six fields at their widths with their NULs.
constexpr size_t PackedLimit() {
    size_t limit = 0;
    for (size_t width : DiscTexts::kWidth) limit += width * 4 + 1;
    return limit;
}

}  // namespace

DiscTexts::DiscTexts(const DiscTexts& other) {
    Assign(other.Data(), other.Length());
}

DiscTexts::DiscTexts(DiscTexts&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, kSize);
    std::memset(other.bytes_, 0, kSize);
}

DiscTexts& DiscTexts::operator=(const DiscTexts& other) {
    if (this != &other) Assign(other.Data(), other.Length());
    return *this;
}

DiscTexts& DiscTexts::operator=(DiscTexts&& other) noexcept {
    if (this != &other) {
        Release();
        std::memcpy(bytes_, other.bytes_, kSize);
        std::memset(other.bytes_, 0, kSize);
    }
    return *this;
}

const char* DiscTexts::Data() const {
    if (Inline()) return bytes_;
    const char* block = nullptr;
    std::memcpy(&block, bytes_, sizeof block);
    return block;
}

size_t DiscTexts::Length() const {
    const char* data = Data();
    const char* p = data;
    for (int field = 0; field < kFieldCount; ++field) p += std::strlen(p) + 1;
    return static_cast<size_t>(p - data);
}

const char* DiscTexts::Get(Field field) const {
    const char* p = Data();
    for (int skipped = 0; skipped < field; ++skipped) p += std::strlen(p) + 1;
    return p;
}

void DiscTexts::Set(Field field, std::string_view text) {
    std::string_view texts[kFieldCount];
    for (int f = 0; f < kFieldCount; ++f) texts[f] = Get(static_cast<Field>(f));
    texts[field] = text;
    SetAll(texts);
}

void DiscTexts::SetAll(const std::string_view (&texts)[kFieldCount]) {
    // Packed apart first: a text may point into these very texts.
    char packed[PackedLimit()];
    size_t length = 0;
    for (int field = 0; field < kFieldCount; ++field) {
        std::string_view text = texts[field];
        text = text.substr(0, text.find('\0'));
        text = text.substr(0, Utf8PrefixBytes(text, kWidth[field]));
        std::memcpy(packed + length, text.data(), text.size());
        length += text.size();
        packed[length++] = '\0';
    }
    Assign(packed, length);
}

void DiscTexts::Assign(const char* packed, size_t length) {
    Release();
    if (length <= kSize) {
        std::memcpy(bytes_, packed, length);
        return;
    }
    char* block = new char[length];
    std::memcpy(block, packed, length);
    std::memcpy(bytes_, &block, sizeof block);
    bytes_[kTag] = 1;
}

void DiscTexts::Release() {
    if (!Inline()) delete[] Data();
    std::memset(bytes_, 0, kSize);
}
