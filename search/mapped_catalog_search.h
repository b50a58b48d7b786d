#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "catalog/catalog_format.h"
#include "catalog/catalog_line_reader.h"
#include "catalog/entry_list.h"
#include "platform/mapped_file.h"
#include "platform/stored_text.h"
#include "platform/utf8_text.h"
#include "search/catalog_search.h"
#include "search/search_hits.h"

// The search over a mapped file. It sees the same lines as CatalogLineReader
// gives and hands the same records to the search, but looks at the bytes 64
// at a time first: a block whose lines are all plain file records (depth,
// kind 0, name ...), that holds no byte the reader would change (a NUL, or a
// CR that is not the one before the LF) and no place where the search text
// may start (its first two bytes, ASCII letters in either case) cannot give
// a hit and is passed over whole. Every other line goes through the search
// as the reader makes it.
class MappedCatalogSearch {
public:
    MappedCatalogSearch(const MappedFile& file, CatalogSearch& search, SearchHits& hits)
        : p_(file.Data()), end_(file.Data() + file.Size()), search_(search), hits_(hits) {
        const char* text = search.Text();
        const size_t length = std::strlen(text);
        // A text of one byte matches whatever follows it: its second byte
        // is any byte (0xFF with every bit folded in).
        for (size_t i = 0; i < 2; ++i) {
            const unsigned char c = i < length ? static_cast<unsigned char>(text[i]) : 0xFF;
            fold_[i] = static_cast<char>(i >= length ? 0xFF : c >= 'a' && c <= 'z' ? 0x20 : 0);
            byte_[i] = static_cast<char>(c);
        }
        // Only ASCII folds byte for byte; any other text is looked for in every line.
        everyLine_ = length == 0 || static_cast<unsigned char>(text[0]) >= 0x80 ||
                     (length > 1 && static_cast<unsigned char>(text[1]) >= 0x80);
    }

    // Whether this machine can pass over blocks; else the file is read through a window.
    static bool Available() {
#if defined(__x86_64__) && defined(__GNUC__)
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }

    bool AtEnd() const {
        return p_ >= end_;
    }

    // The next line as the line reader gives it, in line_; null at the end.
    const char* ReadLine(size_t limit, size_t* length) {
        if (p_ >= end_) return nullptr;
        const char* lf = LineEnd(p_);
        *length = Copy(p_, lf, limit);
        p_ = lf < end_ ? lf + 1 : end_;
        return line_.c_str();
    }

    // One disc's records, up to its section end or the end of the file.
    void SearchDisc(bool fileNames) {
        const bool allCandidates = fileNames && everyLine_;
        const bool candidates = fileNames && !everyLine_;
        const char* s = p_;      // where the next block starts
        const char* start = p_;  // the start of the line s is in
        uint64_t carry = 1;      // s starts a line
        while (end_ - s >= kBlockReach && !allCandidates) {
            const Block block = Scan(s);
            const uint64_t lineStarts = block.feeds << 1 | carry;
            uint64_t interesting = (lineStarts & (~block.plainFiles)) | block.breakers;
            if (candidates) interesting |= block.starts;
            if (!interesting) {
                if (lineStarts) start = s + 63 - __builtin_clzll(lineStarts);
                carry = block.feeds >> 63;
                s += 64;
                continue;
            }
            // The line that holds the first place to look at.
            const unsigned first = static_cast<unsigned>(__builtin_ctzll(interesting));
            const uint64_t before = lineStarts & ((uint64_t(2) << first) - 1);
            if (before) start = s + 63 - __builtin_clzll(before);
            const char* lf = LineEnd(s + first);
            p_ = lf < end_ ? lf + 1 : end_;
            if (Line(start, lf)) return;
            s = start = p_;
            carry = 1;
        }
        p_ = start;
        while (p_ < end_) {
            const char* lf = LineEnd(p_);
            const char* line = p_;
            p_ = lf < end_ ? lf + 1 : end_;
            if (Line(line, lf)) return;
        }
    }

private:
    static constexpr char kSep = EntryList::kSeparator;
    // What Scan reads from s on.
    static constexpr ptrdiff_t kBlockReach = 64 + 32;

    struct Block {
        uint64_t feeds;       // LF
        uint64_t breakers;    // NUL, CR not before an LF, '&' or beyond ASCII: the reader changes the text
        uint64_t plainFiles;  // a file record would start here: digits, 0x01, '0', 0x01
        uint64_t starts;      // the search text's first two bytes
    };

#if defined(__x86_64__) && defined(__GNUC__)
    __attribute__((target("avx2"))) Block Scan(const char* p) const {
        // The hardware's prefetch stops at page ends.
        _mm_prefetch(p + 2048, _MM_HINT_T0);
        const __m256i lf = _mm256_set1_epi8('\n');
        const __m256i sep = _mm256_set1_epi8(kSep);
        const __m256i zero = _mm256_set1_epi8('0');
        Block block{0, 0, 0, 0};
        for (int k = 0; k < 64; k += 32) {
            const __m256i b0 = Load(p + k), b1 = Load(p + k + 1), b2 = Load(p + k + 2);
            const __m256i b3 = Load(p + k + 3), b4 = Load(p + k + 4);
            // Bytes beyond ASCII have the high bit that movemask takes as it is.
            const __m256i breaker = _mm256_or_si256(
                _mm256_or_si256(b0, _mm256_cmpeq_epi8(b0, _mm256_set1_epi8('&'))),
                _mm256_or_si256(_mm256_cmpeq_epi8(b0, _mm256_setzero_si256()),
                                _mm256_andnot_si256(_mm256_cmpeq_epi8(b1, lf),
                                                    _mm256_cmpeq_epi8(b0, _mm256_set1_epi8('\r')))));
            const __m256i digit0 = Digit(b0);
            const __m256i oneDigit =
                _mm256_and_si256(_mm256_and_si256(digit0, _mm256_cmpeq_epi8(b1, sep)),
                                 _mm256_and_si256(_mm256_cmpeq_epi8(b2, zero), _mm256_cmpeq_epi8(b3, sep)));
            const __m256i twoDigits = _mm256_and_si256(
                _mm256_and_si256(_mm256_and_si256(digit0, Digit(b1)), _mm256_cmpeq_epi8(b2, sep)),
                _mm256_and_si256(_mm256_cmpeq_epi8(b3, zero), _mm256_cmpeq_epi8(b4, sep)));
            const __m256i start =
                _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(b0, _mm256_set1_epi8(fold_[0])),
                                                   _mm256_set1_epi8(byte_[0])),
                                 _mm256_cmpeq_epi8(_mm256_or_si256(b1, _mm256_set1_epi8(fold_[1])),
                                                   _mm256_set1_epi8(byte_[1])));
            block.feeds |= Bits(_mm256_cmpeq_epi8(b0, lf)) << k;
            block.breakers |= Bits(breaker) << k;
            block.plainFiles |= Bits(_mm256_or_si256(oneDigit, twoDigits)) << k;
            block.starts |= Bits(start) << k;
        }
        return block;
    }
    __attribute__((target("avx2"))) static __m256i Load(const char* p) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
    __attribute__((target("avx2"))) static __m256i Digit(__m256i b) {
        // Signed: the bytes from 0x80 on are below '0'.
        return _mm256_and_si256(_mm256_cmpgt_epi8(b, _mm256_set1_epi8('0' - 1)),
                                _mm256_cmpgt_epi8(_mm256_set1_epi8('9' + 1), b));
    }
    __attribute__((target("avx2"))) static uint64_t Bits(__m256i v) {
        return static_cast<uint32_t>(_mm256_movemask_epi8(v));
    }
#else
    Block Scan(const char*) const {
        return Block{0, 0, 0, 0};
    }
#endif

    // The LF that ends the line holding p, or the end of the file.
    const char* LineEnd(const char* p) const {
        const void* lf = std::memchr(p, '\n', static_cast<size_t>(end_ - p));
        return lf ? static_cast<const char*>(lf) : end_;
    }

    // One entry line [s, lf) through the search; true at the section's end.
    bool Line(const char* s, const char* lf) {
        const size_t length = Copy(s, lf, CatalogFormat::kEntryLineLimit);
        if (CatalogFormat::IsLine(line_.c_str(), length, CatalogFormat::kSectionEnd)) return true;
        search_.Record(line_.c_str(), hits_, true);
        return false;
    }

    // The reader's text of the raw line [s, lf) into line_: its stored form
    // decoded, limit characters of it kept.
    size_t Copy(const char* s, const char* lf, size_t limit) {
        size_t length = static_cast<size_t>(lf - s);
        if (length > 0 && s[length - 1] == '\r') --length;
        if (const void* nul = std::memchr(s, 0, length))
            length = static_cast<size_t>(static_cast<const char*>(nul) - s);
        if (IsPlainStoredText(s, length)) {
            line_.assign(s, std::min(length, limit));
        } else {
            line_.clear();
            AppendDecodedStoredText(line_, std::string_view(s, length));
            line_.resize(Utf8PrefixBytes(line_, limit));
        }
        const size_t kept = line_.size();
        line_.append(1 + CatalogLineReader::kPadding, '\0');
        return kept;
    }

    const char* p_;
    const char* end_;
    CatalogSearch& search_;
    SearchHits& hits_;
    char fold_[2] = {0, 0};
    char byte_[2] = {0, 0};
    bool everyLine_ = false;
    // The text of the last line read, its NUL and the padding of a padded record.
    std::string line_;
};
