#include "search/record_name_finder.h"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/entry_list.h"
#include "platform/utf8_text.h"

namespace {

constexpr char kSeparator = EntryList::kSeparator;

char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool EndsName(char c) {
    return c == 0 || c == kSeparator;
}

#if defined(__SSE2__)
// What to OR into a byte so that it compares equal to the folded ASCII
// letter c in either case; nothing for any other byte.
__m128i CaseBits(char c) {
    return _mm_set1_epi8(c >= 'a' && c <= 'z' ? 0x20 : 0);
}

bool WithinOnePage(const char* at, size_t bytes) {
    return (reinterpret_cast<uintptr_t>(at) & 4095) + bytes <= 4096;
}
#endif

}  // namespace

RecordNameFinder::RecordNameFinder(std::string literal) : literal_(std::move(literal)) {}

const char* RecordNameFinder::NameStart(const char* record) {
    const char* p = record;
    for (int separators = 0; separators < 2;) {
        char c = *p++;
        if (c == 0) return record;
        if (c == kSeparator) ++separators;
    }
    return p;
}

bool RecordNameFinder::MatchesAt(const char* at) const {
    // A name's end never equals a byte of the literal, so this stops there.
    for (size_t k = 0; k < literal_.size(); ++k)
        if (FoldAscii(at[k]) != literal_[k]) return false;
    return true;
}

bool RecordNameFinder::FindFolded(std::string_view name) const {
    thread_local std::string folded;
    folded.clear();
    AppendFoldedCase(folded, name);
    return folded.find(literal_) != std::string::npos;
}

bool RecordNameFinder::ScanPlain(const char* start, const char*& end) const {
    bool found = false;
    bool ascii = true;
    const char* p = start;
    for (; !EndsName(*p); ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80) ascii = false;
        if (!found && FoldAscii(*p) == literal_[0] && MatchesAt(p)) found = true;
    }
    end = p;
    if (!ascii) return FindFolded(std::string_view(start, static_cast<size_t>(end - start)));
    return found;
}

#if defined(__SSE2__)
// The loads read up to sixteen bytes plus the literal's length past the
// name's end, but never into another page, as the C library's string
// functions do: the bytes there are never used.
__attribute__((no_sanitize("address"))) RecordNameFinder::Scan RecordNameFinder::ScanFast(
    const char* start, const char*& end, bool& found) const {
    const size_t m = literal_.size();
    const __m128i zero = _mm_setzero_si128();
    const __m128i separator = _mm_set1_epi8(kSeparator);
    const __m128i first = _mm_set1_epi8(literal_[0]);
    const __m128i firstCase = CaseBits(literal_[0]);
    const __m128i last = _mm_set1_epi8(literal_[m - 1]);
    const __m128i lastCase = CaseBits(literal_[m - 1]);
    found = false;
    for (const char* q = start;; q += 16) {
        if (!WithinOnePage(q, 16 + m - 1)) return Scan::Unknown;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const unsigned ends = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(a, zero), _mm_cmpeq_epi8(a, separator))));
        const unsigned inName = ends ? (1u << __builtin_ctz(ends)) - 1 : 0xFFFFu;
        if (static_cast<unsigned>(_mm_movemask_epi8(a)) & inName) return Scan::NotAscii;
        if (!found) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + m - 1));
            unsigned candidates = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, firstCase), first),
                                                _mm_cmpeq_epi8(_mm_or_si128(b, lastCase), last))));
            for (candidates &= inName; candidates; candidates &= candidates - 1) {
                if (MatchesAt(q + __builtin_ctz(candidates))) {
                    found = true;
                    break;
                }
            }
        }
        if (ends) {
            end = q + __builtin_ctz(ends);
            return Scan::Ascii;
        }
    }
}
#endif

bool RecordNameFinder::Find(const char* record, std::string_view& name) const {
    const char* start = NameStart(record);
    const char* end = start;
    bool found = false;
#if defined(__SSE2__)
    switch (ScanFast(start, end, found)) {
        case Scan::Ascii:
            name = std::string_view(start, static_cast<size_t>(end - start));
            return found;
        case Scan::NotAscii:
            for (end = start; !EndsName(*end); ++end) {
            }
            name = std::string_view(start, static_cast<size_t>(end - start));
            return FindFolded(name);
        case Scan::Unknown:
            break;
    }
#endif
    found = ScanPlain(start, end);
    name = std::string_view(start, static_cast<size_t>(end - start));
    return found;
}
