#include "catalog/catalog_section_scan.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/catalog_line_scan.h"
#include "catalog/catalog_line_writer.h"
#include "platform/run_each.h"
#include "platform/stored_text.h"
#include "platform/string_sink.h"
#include "platform/utf8_text.h"

namespace {

// Read and counted a piece at a time, so that the count finds the bytes still
// in the cache.
constexpr size_t kPiece = size_t(1) << 20;
constexpr size_t kPage = 4096;
// The rest of a line this long is given back to the system once taken.
constexpr size_t kLongLine = size_t(1) << 20;

// Whether the stored line that ended in CR LF is exactly what the writer
// writes for its text, so that a save may copy it.
bool StoredAsWritten(std::string_view stored, const char* text, size_t length, std::string& scratch) {
    scratch.clear();
    StringSink sink(scratch);
    WriteCatalogLine(sink, text, length, true);
    return scratch.size() == stored.size() + 2 && scratch.compare(0, stored.size(), stored) == 0;
}

}  // namespace

ScanThreads ScanThreads::ForMachine() {
    ScanThreads plan;
    plan.threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    return plan;
}

// A byte range read and counted by one thread.
struct CatalogSectionScan::Slice {
    struct LineStart {
        size_t at;
        uint64_t line;  // LFs of the slice before at
    };
    size_t begin = 0;
    size_t end = 0;
    uint64_t lfs = 0;
    std::vector<LineStart> mayEnd;  // line starts inside the slice whose line may be an end line
    int error = 0;
};

// Whole lines taken by one thread.
struct CatalogSectionScan::Stretch {
    size_t begin = 0;   // a line start
    size_t end = 0;     // a line start, or the buffer's end
    uint64_t line = 0;  // the index of the line at begin
    bool malformed = false;
    std::vector<size_t> notAsWritten;  // sections
    std::vector<std::unique_ptr<char[]>> decoded;
    bool tookLast = false;  // the last line of the sections
    size_t next = 0;        // behind it
};

CatalogSectionScan::CatalogSectionScan(char* buffer, size_t size, ScanThreads threads, bool mapped)
    : buffer_(buffer), size_(size), threads_(threads), mapped_(mapped) {}

unsigned CatalogSectionScan::ThreadsFor(size_t bytes) const {
    const size_t each = std::max<size_t>(1, threads_.bytesPerThread);
    return static_cast<unsigned>(std::clamp<size_t>(bytes / each, 1, std::max(1u, threads_.threads)));
}

bool CatalogSectionScan::MayEnd(char first) const {
    return anyLineMayEnd_ || first == endLine_[0];
}

bool CatalogSectionScan::Run(size_t from, size_t filled, const Fill& fill, size_t count, size_t limit,
                             const std::string& endLine) {
    endLine_ = endLine;
    limit_ = limit;
    sections_.clear();
    firstLines_.clear();
    decoded_.clear();
    malformed_ = false;
    error_ = 0;
    next_ = from;
    // Only a plain end line shorter than the limit tells a line's end from its
    // first byte: a decoded text always holds '&' or a letter beyond ASCII.
    anyLineMayEnd_ = endLine_.empty() || endLine_.size() >= limit_ || !IsPlainStoredText(endLine_) ||
                     endLine_.find_first_of(std::string_view("&\r\n\0", 4)) != std::string::npos;
    if (from >= size_) return true;

    const unsigned n = ThreadsFor(size_ - from);
    std::vector<Slice> slices(n);
    for (unsigned t = 0; t < n; ++t) {
        size_t begin = from + (size_ - from) / n * t;
        if ((size_ - from) / n >= 4 * kPage) begin -= begin % kPage;
        slices[t].begin = t == 0 ? from : std::max(begin, slices[t - 1].begin);
        if (t > 0) slices[t - 1].end = slices[t].begin;
    }
    slices[n - 1].end = size_;
    RunEach(n, [&](size_t t) { ReadAndCount(slices[t], filled, fill); });
    for (const Slice& slice : slices) {
        if (slice.error) {
            error_ = slice.error;
            return false;
        }
    }
    FindSections(slices, from, count);
    std::vector<Stretch> stretches = Stretches(slices, from);
    RunEach(stretches.size(), [&](size_t t) { Take(stretches[t], stretches[t].end, limit); });
    for (Stretch& stretch : stretches) {
        malformed_ = malformed_ || stretch.malformed;
        for (size_t s : stretch.notAsWritten) sections_[s].asWritten = false;
        for (auto& text : stretch.decoded) decoded_.push_back(std::move(text));
        if (stretch.tookLast) next_ = stretch.next;
    }
    return true;
}

void CatalogSectionScan::ReadAndCount(Slice& slice, size_t filled, const Fill& fill) const {
    bool afterLf = false;  // the byte before the next one is an LF of this slice
    uint64_t lfs = 0;
    for (size_t piece = slice.begin; piece < slice.end;) {
        const size_t pieceEnd = std::min(slice.end, piece + kPiece);
        const size_t from = std::max(piece, filled);
        if (from < pieceEnd) {
            if (const int error = fill(from, pieceEnd - from)) {
                slice.error = error;
                return;
            }
        }
        const char* q = buffer_ + piece;
        const char* const end = buffer_ + pieceEnd;
#if defined(__SSE2__)
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i first = _mm_set1_epi8(endLine_.empty() ? '\0' : endLine_[0]);
        const __m128i zero = _mm_setzero_si128();
        // LFs are summed per byte lane, into lfs at least every 255 blocks
        // and before a line start is noted.
        __m128i lanes = zero;
        unsigned blocks = 0;
        const auto sum = [&] {
            const __m128i sums = _mm_sad_epu8(lanes, zero);
            lfs += static_cast<uint64_t>(_mm_cvtsi128_si32(sums)) +
                   static_cast<uint64_t>(_mm_extract_epi16(sums, 4));
            lanes = zero;
            blocks = 0;
        };
        for (; end - q >= 16; q += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
            const __m128i lfs16 = _mm_cmpeq_epi8(bytes, lf);
            const unsigned lfMask = static_cast<unsigned>(_mm_movemask_epi8(lfs16));
            unsigned starts = ((lfMask << 1) | (afterLf ? 1u : 0u)) & 0xffffu;
            if (!anyLineMayEnd_)
                starts &= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, first)));
            if (starts) sum();
            for (; starts; starts &= starts - 1) {
                const unsigned bit = static_cast<unsigned>(__builtin_ctz(starts));
                slice.mayEnd.push_back(
                    {static_cast<size_t>(q - buffer_) + bit,
                     lfs + static_cast<unsigned>(__builtin_popcount(lfMask & ((1u << bit) - 1)))});
            }
            afterLf = (lfMask >> 15) != 0;
            lanes = _mm_sub_epi8(lanes, lfs16);
            if (++blocks == 255) sum();
        }
        sum();
#endif
        for (; q < end; ++q) {
            if (afterLf && MayEnd(*q)) slice.mayEnd.push_back({static_cast<size_t>(q - buffer_), lfs});
            afterLf = *q == '\n';
            lfs += afterLf ? 1 : 0;
        }
        piece = pieceEnd;
    }
    slice.lfs = lfs;
}

// Whether the line at at makes the end line, worked out without changing it.
bool CatalogSectionScan::IsEndLine(size_t at, std::string& scratch) const {
    const char* start = buffer_ + at;
    const size_t available = size_ - at;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', available));
    const size_t len = lf ? static_cast<size_t>(lf - start) : available;
    size_t stored = len > 0 && start[len - 1] == '\r' ? len - 1 : len;
    if (const char* nul = static_cast<const char*>(std::memchr(start, 0, stored)))
        stored = static_cast<size_t>(nul - start);
    if (!IsPlainStoredText(start, stored)) {
        scratch.clear();
        AppendDecodedStoredText(scratch, std::string_view(start, stored));
        scratch.resize(Utf8PrefixBytes(scratch, limit_));
        return scratch == endLine_;
    }
    return std::min(stored, limit_) == endLine_.size() &&
           std::memcmp(start, endLine_.data(), endLine_.size()) == 0;
}

void CatalogSectionScan::FindSections(const std::vector<Slice>& slices, size_t from, size_t count) {
    std::vector<uint64_t> ends;  // the indexes of the end lines, ascending
    std::string scratch;
    uint64_t before = 0;
    for (const Slice& slice : slices) {
        const bool startsLine = slice.begin == from || buffer_[slice.begin - 1] == '\n';
        if (slice.begin < slice.end && startsLine && MayEnd(buffer_[slice.begin]) &&
            IsEndLine(slice.begin, scratch))
            ends.push_back(before);
        for (const Slice::LineStart& start : slice.mayEnd) {
            if (IsEndLine(start.at, scratch)) ends.push_back(before + start.line);
        }
        before += slice.lfs;
    }
    const uint64_t lines = before + (buffer_[size_ - 1] != '\n' ? 1 : 0);
    uint64_t line = 0;
    size_t end = 0;
    for (size_t s = 0; s < count && line < lines; ++s) {
        firstLines_.push_back(line);
        Section& section = sections_.emplace_back();
        uint64_t texts = 0;
        if (end < ends.size()) {
            texts = ends[end] - line;
            section.ended = true;
            line = ends[end++] + 1;
        } else {
            texts = lines - line;
            line = lines;
        }
        section.texts.resize(static_cast<size_t>(texts));
    }
    lines_ = line;
}

std::vector<CatalogSectionScan::Stretch> CatalogSectionScan::Stretches(const std::vector<Slice>& slices,
                                                                       size_t from) const {
    std::vector<Stretch> stretches;
    uint64_t before = 0;
    for (const Slice& slice : slices) {
        if (slice.begin == slice.end) continue;
        Stretch stretch;
        stretch.end = size_;
        if (slice.begin == from || buffer_[slice.begin - 1] == '\n') {
            stretch.begin = slice.begin;
            stretch.line = before;
        } else if (slice.lfs > 0) {
            const char* lf =
                static_cast<const char*>(std::memchr(buffer_ + slice.begin, '\n', slice.end - slice.begin));
            stretch.begin = static_cast<size_t>(lf - buffer_) + 1;
            stretch.line = before + 1;
        } else {
            before += slice.lfs;
            continue;  // inside a line that began before
        }
        if (!stretches.empty()) stretches.back().end = stretch.begin;
        stretches.push_back(std::move(stretch));
        before += slice.lfs;
    }
    return stretches;
}

void CatalogSectionScan::Take(Stretch& stretch, size_t end, size_t limit) {
    if (stretch.line >= lines_ || stretch.begin >= end) return;
    size_t s = static_cast<size_t>(std::upper_bound(firstLines_.begin(), firstLines_.end(), stretch.line) -
                                   firstLines_.begin()) -
               1;
    LineDecoder decoder;
    std::string scratch;
    size_t noted = SIZE_MAX;  // the section last noted as not as written
    char* p = buffer_ + stretch.begin;
    char* const stop = buffer_ + end;
    for (uint64_t line = stretch.line; line < lines_ && p < stop; ++line) {
        LineMarks marks;
        char* lf = FindLineEnd<true>(p, stop, marks);
        const size_t len = lf ? static_cast<size_t>(lf - p) : static_cast<size_t>(stop - p);
        const bool crlf = lf && len > 0 && p[len - 1] == '\r';
        char* next = lf ? lf + 1 : stop;
        const TakenLine taken = TakeLine(p, len, marks, limit, decoder);
        stretch.malformed = stretch.malformed || taken.malformed;
        Section& section = sections_[s];
        const uint64_t index = line - firstLines_[s];
        if (index < section.texts.size()) {
            const char* text = taken.decoded ? LineDecoder::Keep(decoder.Text(), stretch.decoded) : p;
            section.texts[static_cast<size_t>(index)] = text;
            if (index == 0) section.begin = static_cast<uint64_t>(p - buffer_);
            if (index + 1 == section.texts.size()) section.end = static_cast<uint64_t>(next - buffer_);
            if (noted != s && !(crlf && (!taken.decoded || StoredAsWritten(std::string_view(p, len - 1), text,
                                                                           taken.length, scratch)))) {
                stretch.notAsWritten.push_back(s);
                noted = s;
            }
        } else {
            ++s;  // past its end line
        }
        if (mapped_ && len >= kLongLine) {
            // Nothing reads the bytes behind the text and its padding again.
            const uintptr_t kept =
                reinterpret_cast<uintptr_t>(taken.decoded ? p : p + taken.length + 1) + LineDecoder::kPadding;
            const uintptr_t from = (kept + kPage - 1) / kPage * kPage;
            const uintptr_t to = reinterpret_cast<uintptr_t>(p + len) / kPage * kPage;
            if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
        }
        if (line + 1 == lines_) {
            stretch.tookLast = true;
            stretch.next = static_cast<size_t>(next - buffer_);
        }
        p = next;
    }
}
