#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/catalog_line_end.h"
#include "catalog/line_decoder.h"
#include "platform/stored_text.h"

// What FindLineEnd saw of a line before its LF.
struct LineMarks {
    size_t nul = SIZE_MAX;  // offset of the first NUL, or a value past the line
    size_t cr = SIZE_MAX;   // offset of the first CR, or a value past the line
    bool special = false;   // a byte is '&' or not ASCII, so the text may need decoding
};

// The first LF in [p, end), or null. Lines are short, so an inline scan of
// sixteen bytes at a time beats a library call per line. Unbounded, it reads
// up to fifteen bytes past end (the padding behind a buffer); bounded, never
// at or past end (the bytes there may be another thread's).
template <bool kBounded>
inline char* FindLineEnd(char* p, char* end, LineMarks& marks) {
    marks = LineMarks();
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    const __m128i amp = _mm_set1_epi8('&');
    unsigned seen = 0;
    char* q = p;
    for (; kBounded ? end - q >= 16 : q < end; q += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
        const unsigned nuls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
        const unsigned crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)));
        const unsigned these =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(bytes, _mm_cmpeq_epi8(bytes, amp))));
        if (nuls && marks.nul == SIZE_MAX)
            marks.nul = static_cast<size_t>(q - p) + static_cast<unsigned>(__builtin_ctz(nuls));
        if (crs && marks.cr == SIZE_MAX)
            marks.cr = static_cast<size_t>(q - p) + static_cast<unsigned>(__builtin_ctz(crs));
        if (hits) {
            char* found = q + __builtin_ctz(hits);
            marks.special = (seen | (these & ((hits & (0u - hits)) - 1))) != 0;
            return found < end ? found : nullptr;
        }
        seen |= these;
    }
    marks.special = seen != 0;
    if (!kBounded) return nullptr;
    for (; q < end; ++q) {
        const unsigned char c = static_cast<unsigned char>(*q);
        if (c == '\n') return q;
        if (c == 0 && marks.nul == SIZE_MAX) marks.nul = static_cast<size_t>(q - p);
        if (c == '\r' && marks.cr == SIZE_MAX) marks.cr = static_cast<size_t>(q - p);
        if (c == '&' || c >= 0x80) marks.special = true;
    }
    return nullptr;
#else
    char* found = static_cast<char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const size_t length = found ? static_cast<size_t>(found - p) : static_cast<size_t>(end - p);
    if (const char* z = static_cast<const char*>(std::memchr(p, 0, length)))
        marks.nul = static_cast<size_t>(z - p);
    if (const char* r = static_cast<const char*>(std::memchr(p, '\r', length)))
        marks.cr = static_cast<size_t>(r - p);
    marks.special = !IsPlainStoredText(p, length);
    return found;
#endif
}

// What one line makes by the rule of every catalogue reader, its bytes
// [start, start + len) (without its LF) all at hand.
struct TakenLine {
    size_t length = 0;       // of the text
    bool malformed = false;  // a stray CR or NUL, or cut to the limit
    bool decoded = false;    // the text is the decoder's; else it starts at start, terminated
};

inline TakenLine TakeLine(char* start, size_t len, const LineMarks& marks, size_t limit,
                          LineDecoder& decoder) {
    const size_t text = len > 0 && start[len - 1] == '\r' ? len - 1 : len;
    TakenLine taken;
    if (marks.special && !IsPlainStoredText(start, std::min(text, marks.nul))) {
        taken.length = decoder.Decode(start, len, limit, marks.nul, taken.malformed).size();
        taken.decoded = true;
        return taken;
    }
    taken.malformed = text > limit || marks.nul < text || marks.cr < text;
    taken.length = EndCatalogLine(start, len, limit, marks.nul);
    return taken;
}
