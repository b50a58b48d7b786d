#include "cli/cli_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/entry_list.h"
#include "platform/encoding.h"

namespace {

constexpr unsigned char kRecordSeparator = static_cast<unsigned char>(EntryList::kSeparator);
const char kHex[] = "0123456789abcdef";

// What one stored byte becomes: up to four UTF-8 or escape bytes.
struct OutputTable {
    char bytes[256][4];
    unsigned char length[256];

    OutputTable() {
        for (int c = 0; c < 256; ++c) {
            std::string out;
            if (c == kRecordSeparator) {
                out = "\t";
            } else if (c == '\t') {
                out = "\\t";
            } else if (c == '\\') {
                out = "\\\\";
            } else if (c < 0x20 || c == 0x7F) {
                out = Escape(c);
            } else {
                out = Cp1252ToUtf8(std::string(1, static_cast<char>(c)));
                // The five unassigned bytes come out as C1 controls.
                if (static_cast<unsigned char>(out[0]) == 0xC2 && static_cast<unsigned char>(out[1]) < 0xA0)
                    out = Escape(c);
            }
            std::memcpy(bytes[c], out.data(), out.size());
            length[c] = static_cast<unsigned char>(out.size());
        }
    }
    static std::string Escape(int c) { return {'\\', 'x', kHex[c >> 4], kHex[c & 15]}; }
};
const OutputTable kTable;

inline char* PutByte(char* out, unsigned char c) {
    std::memcpy(out, kTable.bytes[c], 4);
    return out + kTable.length[c];
}

#if defined(__SSE2__)
// Writes sixteen stored bytes when all of them are printable ASCII or
// separators (which become tabs); false, and nothing written, otherwise.
inline bool PutPlain16(const char* in, char* out) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i separators = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(EntryList::kSeparator));
    // Signed: the bytes from 0x80 on count as below 0x20.
    __m128i special = _mm_andnot_si128(separators, _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)));
    special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F)));
    special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
    if (_mm_movemask_epi8(special)) return false;
    const __m128i tabs = _mm_and_si128(separators, _mm_set1_epi8('\t' - EntryList::kSeparator));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi8(bytes, tabs));
    return true;
}
#endif

}  // namespace

CliOutput::CliOutput() : buffer_(new char[kSize + kSlack]) {}

void CliOutput::Drain() {
    size_t done = 0;
    while (done < used_ && !failed_) {
        ssize_t n = write(STDOUT_FILENO, buffer_.get() + done, used_ - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            failed_ = true;
        else
            done += static_cast<size_t>(n);
    }
    used_ = 0;
}

bool CliOutput::Flush() {
    Drain();
    return !failed_;
}

void CliOutput::Text(std::string_view cp1252) {
    const char* in = cp1252.data();
    const char* const end = in + cp1252.size();
    // Each step writes at most 16 × 4 bytes into the slack behind kSize.
#if defined(__SSE2__)
    bool lastPlain = false;
    while (end - in >= 16) {
        if (used_ >= kSize) Drain();
        char* out = buffer_.get() + used_;
        if ((lastPlain = PutPlain16(in, out))) {
            in += 16;
            used_ += 16;
            continue;
        }
        for (const char* stop = in + 16; in < stop; ++in) out = PutByte(out, static_cast<unsigned char>(*in));
        used_ = static_cast<size_t>(out - buffer_.get());
    }
    if (in == end) return;
    if (lastPlain) {
        // The rest as the last sixteen bytes of the text: the ones before it
        // were written as they are, right before used_, and are written again.
        size_t rest = static_cast<size_t>(end - in);
        if (PutPlain16(end - 16, buffer_.get() + used_ - (16 - rest))) {
            used_ += rest;
            return;
        }
    }
#endif
    if (used_ >= kSize) Drain();
    char* out = buffer_.get() + used_;
    for (; in < end; ++in) {
        out = PutByte(out, static_cast<unsigned char>(*in));
        if (static_cast<size_t>(out - buffer_.get()) >= kSize) {
            used_ = static_cast<size_t>(out - buffer_.get());
            Drain();
            out = buffer_.get();
        }
    }
    used_ = static_cast<size_t>(out - buffer_.get());
}

std::string EscapedNativeText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        if (c == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        if (c == '\t') {
            out += "\\t";
            ++i;
            continue;
        }
        // A valid sequence that is no C1 control passes through whole.
        size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        if (c >= 0xF5) length = 0;
        bool valid = length > 0 && i + length <= utf8.size();
        for (size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (valid && length == 2 && c == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0)
            valid = false;
        if (valid && length == 3) {
            unsigned char c1 = static_cast<unsigned char>(utf8[i + 1]);
            if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) valid = false;  // overlong, surrogate
        }
        if (valid && length == 4) {
            unsigned char c1 = static_cast<unsigned char>(utf8[i + 1]);
            if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) valid = false;  // overlong, too large
        }
        if (valid) {
            out.append(utf8, i, length);
            i += length;
        } else {
            out += OutputTable::Escape(c);
            ++i;
        }
    }
    return out;
}
