#include "search/record_name_finder.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/entry_list.h"
#include "platform/utf8_text.h"
#include "search/name_index.h"

namespace {

constexpr char kSeparator = EntryList::kSeparator;

char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool EndsName(char c) {
    return c == 0 || c == kSeparator;
}

const char* NameEnd(const char* start) {
    while (!EndsName(*start)) ++start;
    return start;
}

// Whether the bytes at at are the folded ASCII literal. A name's end never
// equals a byte of the literal, so this never reads past it.
bool MatchesAt(const char* at, const std::string& literal) {
    for (size_t k = 0; k < literal.size(); ++k)
        if (FoldAscii(at[k]) != literal[k]) return false;
    return true;
}

bool FoldedHolds(std::string_view name, const std::string& literal, std::string& folded) {
    folded.clear();
    AppendFoldedCase(folded, name);
    return folded.find(literal) != std::string::npos;
}

// One byte at a time: the name's end and whether its folded form holds the
// literal.
bool ScanPlain(const char* start, const char*& end, const std::string& literal, std::string& folded) {
    bool found = false;
    bool ascii = true;
    const char* p = start;
    for (; !EndsName(*p); ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80) ascii = false;
        if (!found && FoldAscii(*p) == literal[0] && MatchesAt(p, literal)) found = true;
    }
    end = p;
    if (!ascii)
        return FoldedHolds(std::string_view(start, static_cast<size_t>(end - start)), literal, folded);
    return found;
}

#if defined(__SSE2__)
// What to OR into a byte so that it compares equal to the folded ASCII
// letter c in either case; nothing for any other byte.
__m128i CaseBits(char c) {
    return _mm_set1_epi8(c >= 'a' && c <= 'z' ? 0x20 : 0);
}

struct Pattern {
    Pattern(const std::string& text, std::string& foldedName)
        : literal(text),
          folded(foldedName),
          first(_mm_set1_epi8(text[0])),
          firstCase(CaseBits(text[0])),
          last(_mm_set1_epi8(text[text.size() - 1])),
          lastCase(CaseBits(text[text.size() - 1])) {}
    const std::string& literal;
    std::string& folded;  // where a name not of ASCII only is folded
    __m128i first, firstCase, last, lastCase;
};

enum class Scan { Ascii, NotAscii, Unknown };

// Sixteen places at a time: the name's end and, for an ASCII name, whether
// it holds the literal. The loads read up to sixteen bytes plus the
// literal's length past the name's end, but never into another page, as the
// C library's string functions do; the bytes there are never used.
__attribute__((no_sanitize("address"), always_inline)) inline Scan ScanFast(const char* start,
                                                                            const Pattern& pattern,
                                                                            const char*& end, bool& found) {
    const size_t m = pattern.literal.size();
    const __m128i zero = _mm_setzero_si128();
    const __m128i separator = _mm_set1_epi8(kSeparator);
    found = false;
    for (const char* q = start;; q += 16) {
        if ((reinterpret_cast<uintptr_t>(q) & 4095) + 16 + m - 1 > 4096) return Scan::Unknown;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const unsigned ends = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(a, zero), _mm_cmpeq_epi8(a, separator))));
        const unsigned inName = ends ? (1u << __builtin_ctz(ends)) - 1 : 0xFFFFu;
        if (static_cast<unsigned>(_mm_movemask_epi8(a)) & inName) return Scan::NotAscii;
        if (!found) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + m - 1));
            unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, pattern.firstCase), pattern.first),
                              _mm_cmpeq_epi8(_mm_or_si128(b, pattern.lastCase), pattern.last))));
            for (candidates &= inName; candidates; candidates &= candidates - 1) {
                if (MatchesAt(q + __builtin_ctz(candidates), pattern.literal)) {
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

__attribute__((no_sanitize("address"), always_inline)) inline bool FindIn(const char* record,
                                                                          const Pattern& pattern,
                                                                          std::string_view& name) {
    const char* start = RecordNameFinder::NameStart(record);
    const char* end = start;
    bool found = false;
    switch (ScanFast(start, pattern, end, found)) {
        case Scan::Ascii:
            break;
        case Scan::NotAscii:
            end = NameEnd(start);
            found = FoldedHolds(std::string_view(start, static_cast<size_t>(end - start)), pattern.literal,
                                pattern.folded);
            break;
        case Scan::Unknown:
            found = ScanPlain(start, end, pattern.literal, pattern.folded);
            break;
    }
    name = std::string_view(start, static_cast<size_t>(end - start));
    return found;
}
#endif

}  // namespace

RecordNameFinder::RecordNameFinder(std::string literal) : literal_(std::move(literal)) {}

const char* RecordNameFinder::NameStart(const char* record) {
    if (NameIndex::HasOneDigitDepthAndType(record) && record[3] == kSeparator) return record + 4;
    const char* p = record;
    for (int separators = 0; separators < 2;) {
        char c = *p++;
        if (c == 0) return record;
        if (c == kSeparator) ++separators;
    }
    return p;
}

#if defined(__SSE2__)
__attribute__((no_sanitize("address"))) int32_t RecordNameFinder::Next(RecordView records, int32_t from,
                                                                       int32_t end, std::string_view& name) {
    const Pattern pattern(literal_, folded_);
    for (int32_t k = from; k < end; ++k)
        if (FindIn(records[k], pattern, name)) return k;
    return end;
}

__attribute__((no_sanitize("address"))) bool RecordNameFinder::Find(const char* record,
                                                                    std::string_view& name) {
    return FindIn(record, Pattern(literal_, folded_), name);
}
#else
int32_t RecordNameFinder::Next(RecordView records, int32_t from, int32_t end, std::string_view& name) {
    for (int32_t k = from; k < end; ++k)
        if (Find(records[k], name)) return k;
    return end;
}

bool RecordNameFinder::Find(const char* record, std::string_view& name) {
    const char* start = NameStart(record);
    const char* end = start;
    const bool found = ScanPlain(start, end, literal_, folded_);
    name = std::string_view(start, static_cast<size_t>(end - start));
    return found;
}
#endif
