#include "catalog/line_decoder.h"

#include <cstring>

#include "catalog/catalog_line_end.h"
#include "platform/stored_text.h"
#include "platform/utf8_text.h"

std::string& LineDecoder::Decode(char* start, size_t len, size_t limit, size_t nul, bool& malformed) {
    const size_t text = len > 0 && start[len - 1] == '\r' ? len - 1 : len;
    const bool oddBytes = nul < text || std::memchr(start, '\r', text);
    std::string_view stored(start, EndCatalogLine(start, len, SIZE_MAX, nul));
    decoded_.clear();
    AppendDecodedStoredText(decoded_, stored);
    const size_t kept = Utf8PrefixBytes(decoded_, limit);
    malformed = kept < decoded_.size() || oddBytes;
    decoded_.resize(kept);
    return decoded_;
}

const char* LineDecoder::Keep(const std::string& text, std::vector<std::unique_ptr<char[]>>& kept) {
    auto copy = std::make_unique<char[]>(text.size() + 1 + kPadding);
    std::memcpy(copy.get(), text.data(), text.size());
    std::memset(copy.get() + text.size(), 0, 1 + kPadding);
    kept.push_back(std::move(copy));
    return kept.back().get();
}
