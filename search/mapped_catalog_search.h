#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/catalog_format.h"
#include "catalog/catalog_line_reader.h"
#include "catalog/entry_list.h"
#include "platform/mapped_file.h"
#include "platform/stored_text.h"
#include "platform/utf8_text.h"
#include "search/catalog_search.h"
#include "search/search_hits.h"

// The block scan is built for AVX2, which Available() checks at run time.
#if defined(__x86_64__) && defined(__GNUC__)
#define MAPPED_SEARCH_AVX2 __attribute__((target("avx2")))
#else
#define MAPPED_SEARCH_AVX2
#endif

// The search over a mapped file. It sees the same lines as CatalogLineReader
// gives and hands the same records to the search, but classifies the bytes
// 64 at a time first, each byte once: only a line that is no plain file
// record (depth, kind 0, name ...) or one that holds a place where the search
// text may be goes through the search as the reader makes it. An ASCII text
// without '&' is looked for by its first and last bytes in either case: the
// reader changes no ASCII byte outside a reference, so a line whose stored
// bytes do not hold the text cannot hold it once decoded. Any other text can
// only be in a line with a byte beyond ASCII or a reference ('&').
class MappedCatalogSearch {
public:
    MappedCatalogSearch(const MappedFile& file, CatalogSearch& search, SearchHits& hits)
        : file_(file), p_(file.Data()), end_(file.Data() + file.Size()), search_(search), hits_(hits) {
        const std::string_view text = search.Text();
        const size_t length = text.size();
        everyLine_ = length == 0;
        special_ = !IsAscii(text) || text.find('&') != std::string_view::npos;
        if (everyLine_ || special_) return;
        lastOffset_ = static_cast<unsigned>(length - 1);
        const unsigned char first = static_cast<unsigned char>(text.front());
        const unsigned char last = static_cast<unsigned char>(text.back());
        // The text is folded: its letters are lower case, and OR 0x20 folds
        // exactly the two cases of a letter onto it.
        fold_[0] = static_cast<char>(first >= 'a' && first <= 'z' ? 0x20 : 0);
        fold_[1] = static_cast<char>(last >= 'a' && last <= 'z' ? 0x20 : 0);
        byte_[0] = static_cast<char>(first);
        byte_[1] = static_cast<char>(last);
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
    MAPPED_SEARCH_AVX2 void SearchDisc(bool fileNames) {
        const char* start = p_;  // the start of the line the block is in
        folders_.clear();
        synced_ = 0;
        lazy_ = !search_.DirectoryNames();
        if (!(fileNames && everyLine_) && end_ - p_ >= kBlockReach) {
            const bool ended = !fileNames ? ScanBlocks<Look::Records>(start)
                               : special_ ? ScanBlocks<Look::Special>(start)
                                          : ScanBlocks<Look::Text>(start);
            if (ended) return;
        }
        SyncFolders();
        lazy_ = false;
        p_ = start;
        while (p_ < end_) {
            file_.ReadAhead(p_);
            const char* lf = LineEnd(p_);
            const char* line = p_;
            p_ = lf < end_ ? lf + 1 : end_;
            if (Line(line, lf)) return;
        }
    }

private:
    static constexpr char kSep = EntryList::kSeparator;
    // A block is classified with the one after it, so that what starts near
    // its end can be told.
    static constexpr ptrdiff_t kBlockReach = 128;

    // One bit per byte of a block of 64.
    struct Classes {
        uint64_t feeds;   // LF
        uint64_t seps;    // the record separator
        uint64_t zeros;   // '0'
        uint64_t digits;  // '0' to '9'
        uint64_t firsts;  // the text's first byte, or any byte beyond ASCII or '&'
        uint64_t lasts;   // the text's last byte
    };

    // What a block is searched for besides the lines that are no plain file
    // records: nothing (the search is told only folders), the text's first
    // and last bytes, or any byte beyond ASCII or '&'.
    enum class Look { Records, Text, Special };

    // The blocks from p_ on, each classified once, start following the
    // start of the line they are in; a line that reaches into later blocks
    // ends the scan of its own block. True at the section's end.
    template <Look look>
    MAPPED_SEARCH_AVX2 bool ScanBlocks(const char*& start) {
        const char* s = p_;
        Classes here = Classify<look>(s);
        uint64_t carry = 1;  // s starts a line
        uint64_t done = 0;   // the bits of lines already searched
        while (end_ - s >= kBlockReach) {
            file_.ReadAhead(s);
            const Classes next = Classify<look>(s + 64);
            const uint64_t lineStarts = (here.feeds << 1 | carry) & ~done;
            uint64_t interesting = lineStarts & ~PlainFileStarts(here, next);
            if (look != Look::Records) interesting |= Candidates<look>(here, next);
            interesting &= ~done;
            while (interesting) {
                const unsigned first = static_cast<unsigned>(__builtin_ctzll(interesting));
                const uint64_t before = lineStarts & ((uint64_t(2) << first) - 1);
                if (before) start = s + 63 - __builtin_clzll(before);
                const uint64_t feedsAfter = here.feeds & (~uint64_t(0) << first);
                const char* lf = feedsAfter   ? s + __builtin_ctzll(feedsAfter)
                                 : next.feeds ? s + 64 + __builtin_ctzll(next.feeds)
                                              : LineEnd(s + 128);
                p_ = lf < end_ ? lf + 1 : end_;
                if (BlockLine(start, lf)) return true;
                start = p_;
                if (!feedsAfter) break;
                const unsigned at = static_cast<unsigned>(lf - s);
                done = at == 63 ? ~uint64_t(0) : (uint64_t(2) << at) - 1;
                interesting &= ~done;
            }
            if (interesting) {
                // The line ended beyond this block: on from the block that holds its end.
                if (end_ - p_ < kBlockReach) break;
                const ptrdiff_t skipped = (p_ - s) / 64 * 64;
                const char* block = s + skipped;
                here = skipped == 64 ? next : Classify<look>(block);
                s = block;
                // The LF before p_ starts the line at p_: in this block,
                // or at its start when the LF was the last byte before it.
                carry = p_ == s ? 1 : 0;
                done = p_ == s ? 0 : (uint64_t(1) << (p_ - s)) - 1;
                continue;
            }
            if (const uint64_t starts = lineStarts & ~done) start = s + 63 - __builtin_clzll(starts);
            carry = here.feeds >> 63;
            done = 0;
            s += 64;
            here = next;
        }
        return false;
    }

    // The bits of a from bit k on, followed by the low bits of b.
    static uint64_t Ahead(uint64_t a, uint64_t b, unsigned k) {
        return k == 0 ? a : a >> k | b << (64 - k);
    }

    // Where a file record would start: one or two digits, a separator, '0', a separator.
    static uint64_t PlainFileStarts(const Classes& here, const Classes& next) {
        // sep '0' sep starting at each byte; the next block's is only needed in its first bits.
        const uint64_t kindHere =
            here.seps & Ahead(here.zeros, next.zeros, 1) & Ahead(here.seps, next.seps, 2);
        const uint64_t kindNext = next.seps & next.zeros >> 1 & next.seps >> 2;
        const uint64_t secondDigit = Ahead(here.digits, next.digits, 1);
        return here.digits & (Ahead(kindHere, kindNext, 1) | (secondDigit & Ahead(kindHere, kindNext, 2)));
    }

    // Where the text may start.
    template <Look look>
    uint64_t Candidates(const Classes& here, const Classes& next) const {
        if (look == Look::Special) return here.firsts;
        return here.firsts & Ahead(here.lasts, next.lasts, lastOffset_);
    }

#if defined(__x86_64__) && defined(__GNUC__)
    template <Look look>
    MAPPED_SEARCH_AVX2 __attribute__((always_inline)) Classes Classify(const char* p) const {
        // The hardware's prefetch stops at page ends.
        _mm_prefetch(p + 2048, _MM_HINT_T0);
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        Classes c;
        c.feeds = Equal(lo, hi, _mm256_set1_epi8('\n'));
        c.seps = Equal(lo, hi, _mm256_set1_epi8(kSep));
        c.zeros = Equal(lo, hi, _mm256_set1_epi8('0'));
        // Signed: the bytes from 0x80 on are below '0'.
        const __m256i belowZero = _mm256_set1_epi8('0' - 1), aboveNine = _mm256_set1_epi8('9' + 1);
        c.digits = Bits(_mm256_and_si256(_mm256_cmpgt_epi8(lo, belowZero), _mm256_cmpgt_epi8(aboveNine, lo)),
                        _mm256_and_si256(_mm256_cmpgt_epi8(hi, belowZero), _mm256_cmpgt_epi8(aboveNine, hi)));
        if (look == Look::Records) {
            c.firsts = 0;
            c.lasts = 0;
        } else if (look == Look::Special) {
            // Bytes beyond ASCII have the high bit that movemask takes as it is.
            const __m256i amp = _mm256_set1_epi8('&');
            c.firsts = Bits(_mm256_or_si256(lo, _mm256_cmpeq_epi8(lo, amp)),
                            _mm256_or_si256(hi, _mm256_cmpeq_epi8(hi, amp)));
            c.lasts = 0;
        } else {
            const __m256i firstFold = _mm256_set1_epi8(fold_[0]), lastFold = _mm256_set1_epi8(fold_[1]);
            c.firsts = Equal(_mm256_or_si256(lo, firstFold), _mm256_or_si256(hi, firstFold),
                             _mm256_set1_epi8(byte_[0]));
            c.lasts = Equal(_mm256_or_si256(lo, lastFold), _mm256_or_si256(hi, lastFold),
                            _mm256_set1_epi8(byte_[1]));
        }
        return c;
    }
    MAPPED_SEARCH_AVX2 __attribute__((always_inline)) static uint64_t Bits(__m256i lo, __m256i hi) {
        return static_cast<uint32_t>(_mm256_movemask_epi8(lo)) |
               static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(hi))) << 32;
    }
    MAPPED_SEARCH_AVX2 __attribute__((always_inline)) static uint64_t Equal(__m256i lo, __m256i hi,
                                                                            __m256i byte) {
        return Bits(_mm256_cmpeq_epi8(lo, byte), _mm256_cmpeq_epi8(hi, byte));
    }
#else
    template <Look>
    Classes Classify(const char*) const {
        return Classes{0, 0, 0, 0, 0, 0};
    }
#endif

    // The LF that ends the line holding p, or the end of the file.
    const char* LineEnd(const char* p) const {
        const void* lf = std::memchr(p, '\n', static_cast<size_t>(end_ - p));
        return lf ? static_cast<const char*>(lf) : end_;
    }

    // A line the block scan stops at; true at the section's end. While the
    // search is told only files, a plain folder record [s, lf) at most one
    // level below the open folders waits on a stack of them, and goes through
    // the search only before some other line does: the search's folders are
    // then as if it had seen every one, for a record of a file changes them
    // not. Any other folder record ends the waiting for the disc.
    bool BlockLine(const char* s, const char* lf) {
        if (!lazy_) return Line(s, lf);
        const int depth = PlainFolderDepth(s, lf);
        if (depth >= 0 && static_cast<size_t>(depth) <= folders_.size()) {
            folders_.resize(static_cast<size_t>(depth));
            synced_ = std::min(synced_, folders_.size());
            folders_.push_back({s, lf});
            return false;
        }
        SyncFolders();
        if (depth >= 0 || !PlainFileLine(s, lf)) lazy_ = false;
        return Line(s, lf);
    }

    // The waiting folder records through the search, in their order.
    void SyncFolders() {
        for (size_t i = synced_; i < folders_.size(); ++i) Line(folders_[i].start, folders_[i].lf);
        synced_ = folders_.size();
    }

    // The depth of a plain folder record: one or two digits, a separator, '1',
    // a separator; else -1.
    static int PlainFolderDepth(const char* s, const char* lf) {
        return PlainRecordDepth(s, lf, '1');
    }
    static bool PlainFileLine(const char* s, const char* lf) {
        return PlainRecordDepth(s, lf, '0') >= 0;
    }
    static int PlainRecordDepth(const char* s, const char* lf, char kind) {
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        const ptrdiff_t length = lf - s;
        if (length >= 4 && digit(s[0]) && s[1] == kSep && s[2] == kind && s[3] == kSep) return s[0] - '0';
        if (length >= 5 && digit(s[0]) && digit(s[1]) && s[2] == kSep && s[3] == kind && s[4] == kSep)
            return (s[0] - '0') * 10 + (s[1] - '0');
        return -1;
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
        const char* text = s;
        size_t kept = 0;
        if (PlainUpToNul(s, length)) {
            kept = std::min(length, limit);
        } else {
            decoded_.clear();
            AppendDecodedStoredText(decoded_, std::string_view(s, length));
            text = decoded_.data();
            kept = Utf8PrefixBytes(decoded_, limit);
        }
        // line_ only grows: the text, its NUL and the padding.
        if (line_.size() < kept + 1 + CatalogLineReader::kPadding)
            line_.resize(kept + 1 + CatalogLineReader::kPadding);
        std::memcpy(&line_[0], text, kept);
        std::memset(&line_[kept], 0, 1 + CatalogLineReader::kPadding);
        return kept;
    }

    // Cuts length at the first NUL; true when the bytes up to there are
    // plain stored text (IsPlainStoredText), told sixteen at a time.
    static bool PlainUpToNul(const char* s, size_t& length) {
        size_t i = 0;
#if defined(__SSE2__)
        const __m128i amp = _mm_set1_epi8('&');
        for (; i + 16 <= length; i += 16) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(b, _mm_cmpeq_epi8(b, amp)),
                                               _mm_cmpeq_epi8(b, _mm_setzero_si128()))))
                break;
        }
#endif
        bool plain = true;
        for (; i < length; ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == 0) {
                length = i;
                break;
            }
            if (c >= 0x80 || (c == '&' && i + 1 < length && s[i + 1] == '#')) plain = false;
        }
        return plain;
    }

    const MappedFile& file_;
    const char* p_;
    const char* end_;
    CatalogSearch& search_;
    SearchHits& hits_;
    // The text's first and last byte, and the case bit each may differ in.
    char fold_[2] = {0, 0};
    char byte_[2] = {0, 0};
    unsigned lastOffset_ = 0;  // of the last byte from the first
    bool everyLine_ = false;
    bool special_ = false;
    // The text of the last line read, its NUL and the padding of a padded record.
    std::string line_;
    std::string decoded_;  // a line's decoded text before it is cut
    // The folder records the search has not seen yet: the open folders by
    // level, of which the first synced_ are those the search holds.
    struct Folder {
        const char* start;
        const char* lf;
    };
    std::vector<Folder> folders_;
    size_t synced_ = 0;
    bool lazy_ = false;
};

#undef MAPPED_SEARCH_AVX2
