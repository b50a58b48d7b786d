#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Decodes catalogue lines whose stored bytes differ from their UTF-8 text,
// and keeps decoded texts of a whole file at fixed addresses.
class LineDecoder {
public:
    // Bytes behind every kept text that may be read (never used).
    static constexpr size_t kPadding = 16;

    // The text of the stored line [start, start + len) (len without its LF):
    // one CR before the end dropped, ended at the first NUL (nul is its
    // offset, or past the line), cut to limit characters. malformed is set
    // when the line held a stray CR or NUL or was cut. Valid until the next
    // Decode; start[min(text, nul)] becomes NUL.
    std::string& Decode(char* start, size_t len, size_t limit, size_t nul, bool& malformed);
    // The text of the last Decode.
    std::string& Text() { return decoded_; }

    // A terminated, padded copy of text appended to kept.
    static const char* Keep(const std::string& text, std::vector<std::unique_ptr<char[]>>& kept);

private:
    std::string decoded_;
};
