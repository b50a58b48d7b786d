#include "search/catalog_search.h"

#include <algorithm>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "platform/utf8_text.h"
#include "platform/winstr.h"
#include "search/search_hits.h"

namespace {

constexpr char kSep = EntryList::kSeparator;

// ASCII letters folded to lower case, every other byte as it is.
struct LowerTable {
    unsigned char map[256];
    LowerTable() {
        for (int i = 0; i < 256; ++i) map[i] = static_cast<unsigned char>(i >= 'A' && i <= 'Z' ? i + 32 : i);
    }
};
const LowerTable kLower;

// Decimal value of a field, by the same rule as every other stored number.
int64_t FieldNumber(const char* p, const char* end) {
    if (end - p == 1 && *p >= '0' && *p <= '9') return *p - '0';
    char text[EntryList::kMaxRecordBytes + 1];
    size_t length = std::min(static_cast<size_t>(end - p), EntryList::kMaxRecordBytes);
    std::memcpy(text, p, length);
    text[length] = 0;
    return ParseDecimal(text);
}

// The end of the field that starts at p: the next separator or the end.
// padded: sixteen bytes may be read past the terminating NUL.
inline const char* FieldEnd(const char* p, bool padded = false) {
#if defined(__SSE2__)
    if (padded) {
        const __m128i sep = _mm_set1_epi8(kSep);
        const __m128i zero = _mm_setzero_si128();
        for (;; p += 16) {
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            int stop =
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, sep), _mm_cmpeq_epi8(bytes, zero)));
            if (stop) return p + __builtin_ctz(static_cast<unsigned>(stop));
        }
    }
#else
    (void)padded;
#endif
    while (*p && *p != kSep) ++p;
    return p;
}

// Branch-free, so the compiler can do many bytes at once.
inline void LowerCopy(const char* from, size_t length, char* to) {
    for (size_t k = 0; k < length; ++k) {
        unsigned char c = static_cast<unsigned char>(from[k]);
        to[k] = static_cast<char>(c | (static_cast<unsigned char>(c - 'A') < 26u ? 0x20 : 0));
    }
}

// Field boundaries of one record by the GetField rule: a missing field
// stands for field 1.
struct RecordFields {
    const char* depth;
    const char* depthEnd;
    const char* kind;
    const char* kindEnd;
    const char* name;
    const char* nameEnd;
};

void SplitRecord(const char* record, RecordFields& f) {
    // The usual shape first: digits, a separator, one kind byte, a separator.
    const char* p = record;
    while (static_cast<unsigned char>(*p - '0') < 10u) ++p;
    if (p > record && p[0] == kSep && p[1] && p[1] != kSep && p[2] == kSep) {
        f.depth = record;
        f.depthEnd = p;
        f.kind = p + 1;
        f.kindEnd = p + 2;
        f.name = p + 3;
        f.nameEnd = nullptr;
        return;
    }
    f.depth = f.kind = f.name = record;
    f.depthEnd = f.kindEnd = f.nameEnd = FieldEnd(record);
    if (!*f.depthEnd) return;
    f.kind = f.depthEnd + 1;
    f.kindEnd = FieldEnd(f.kind);
    if (!*f.kindEnd) return;  // no third field: the name is field 1
    f.name = f.kindEnd + 1;
    f.nameEnd = nullptr;  // found when needed: most names are only looked through once
}

}  // namespace

CatalogSearch::CatalogSearch(const SearchQuery& query)
    : fileNames_(query.fileNames), directoryNames_(query.directoryNames) {
    std::string cut = query.text.substr(0, query.text.find('\0'));  // names hold no NUL
    Utf8CutToChars(cut, SearchQuery::kTextChars);
    text_ = FoldCase(cut);
    length_ = text_.size();
    ascii_ = IsAscii(text_);
}

// A non-ASCII search text against a text folded the same way. ASCII folds to
// ASCII, so an ASCII text cannot hold it.
bool CatalogSearch::FoldedContains(const char* text, size_t length) const {
    const std::string_view whole(text, length);
    if (IsAscii(whole)) return false;
    folded_.clear();
    AppendFoldedCase(folded_, whole);
    return folded_.find(text_) != std::string::npos;
}

// Names are short, so a plain scan with ASCII folding on the fly beats any
// search that needs a lower-case copy first.
bool CatalogSearch::Contains(const char* text, size_t length) const {
    if (length_ == 0) return true;
    if (!ascii_) return FoldedContains(text, length);
    if (length < length_) return false;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text_.data());
    const unsigned char first = t[0];
    for (size_t i = 0, last = length - length_; i <= last; ++i) {
        if (kLower.map[s[i]] != first) continue;
        size_t k = 1;
        while (k < length_ && kLower.map[s[i + k]] == t[k]) ++k;
        if (k == length_) return true;
    }
    return false;
}

// Contains for a field that ends at the next separator or the end of the text,
// in one pass that never needs the field's length.
bool CatalogSearch::FieldContains(const char* field, bool padded) const {
    if (length_ == 0) return true;
    if (!ascii_) return FoldedContains(field, static_cast<size_t>(FieldEnd(field, padded) - field));
    const unsigned char* s = reinterpret_cast<const unsigned char*>(field);
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text_.data());
    const unsigned char first = t[0];
    const unsigned char firstUpper = first >= 'a' && first <= 'z' ? first - 32 : first;
    auto matchesAt = [&](const unsigned char* p) {
        size_t k = 1;
        while (k < length_ && p[k] != static_cast<unsigned char>(kSep) && kLower.map[p[k]] == t[k]) ++k;
        return k == length_;
    };
#if defined(__SSE2__)
    if (padded) {
        // Sixteen bytes at a time: where the field ends and where its first
        // letter occurs, then a plain comparison at each candidate.
        const __m128i lower = _mm_set1_epi8(static_cast<char>(first));
        const __m128i upper = _mm_set1_epi8(static_cast<char>(firstUpper));
        const __m128i sep = _mm_set1_epi8(kSep);
        const __m128i zero = _mm_setzero_si128();
        for (;; s += 16) {
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            unsigned stop = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, sep), _mm_cmpeq_epi8(bytes, zero))));
            unsigned candidates = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lower), _mm_cmpeq_epi8(bytes, upper))));
            if (stop) candidates &= (stop & (0u - stop)) - 1;
            for (; candidates; candidates &= candidates - 1)
                if (matchesAt(s + __builtin_ctz(candidates))) return true;
            if (stop) return false;
        }
    }
#else
    (void)padded;
#endif
    for (;; ++s) {
        unsigned char c = *s;
        if (c != first && c != firstUpper) {
            if (c == 0 || c == static_cast<unsigned char>(kSep)) return false;
            continue;
        }
        // A separator in the search text still ends the field.
        if (c == static_cast<unsigned char>(kSep)) return false;
        if (matchesAt(s)) return true;
    }
}

void CatalogSearch::BeginDisc(const char* discName) {
    disc_ = discName;
    path_.clear();
    ends_.clear();
    level_ = 0;
}

void CatalogSearch::Record(const char* entry, EntryList& results, bool padded) {
    SearchHitList hits(results);
    Record(entry, hits, padded);
}

void CatalogSearch::Record(const char* entry, SearchHits& hits, bool padded) {
    RecordFields f;
    SplitRecord(entry, f);
    bool directory = f.kindEnd - f.kind == 1 ? f.kind[0] == '1' : FieldNumber(f.kind, f.kindEnd) == 1;
    if (!directory && !fileNames_) return;
    // Only a hit or a directory needs the name's length and lower-case copy.
    if (!directory && !FieldContains(f.name, padded)) return;
    f.nameEnd = f.name == f.depth ? f.depthEnd : FieldEnd(f.name, padded);
    size_t nameLength = std::min(static_cast<size_t>(f.nameEnd - f.name), EntryList::kMaxRecordBytes);
    char name[EntryList::kMaxRecordBytes + 1];
    LowerCopy(f.name, nameLength, name);
    int64_t depth = FieldNumber(f.depth, f.depthEnd);
    if (directory) {
        // Cutting the path at its last "/" drops its last component, whose
        // start ends_ remembers.
        while (level_ != depth && level_ >= 0) {
            --level_;
            if (!ends_.empty()) ends_.pop_back();
            path_.resize(ends_.empty() ? 0 : ends_.back());
        }
        ++level_;
        path_.push_back('/');
        path_.append(name, nameLength);
        ends_.push_back(path_.size());
        if (!directoryNames_ || !Contains(name, nameLength)) return;
        hit_.assign(disc_);
        hit_.push_back(kSep);
        hit_.push_back(kSep);
        hit_.append(path_);
        hits.Hit(hit_);
        return;
    }
    // The folder of a file: the first depth components of the path.
    size_t folderLength = depth <= 0 ? 0
                          : static_cast<uint64_t>(depth) <= ends_.size()
                              ? ends_[static_cast<size_t>(depth) - 1]
                              : path_.size();
    if (directoryNames_ && !Contains(path_.data(), folderLength)) return;
    hit_.assign(disc_);
    hit_.push_back(kSep);
    hit_.append(name, nameLength);
    hit_.push_back(kSep);
    hit_.append(path_, 0, folderLength);
    hits.Hit(hit_);
}

void CatalogSearch::SearchDisc(const char* discName, const EntryList& entries, EntryList& results) {
    BeginDisc(discName);
    if (!fileNames_ && !directoryNames_) return;
    SearchHitList hits(results);
    const int32_t count = entries.Count();
    for (int32_t i = 0; i < count; ++i) Record(entries.Get(i), hits);
}

int32_t CatalogSearch::Run(const TDatentraegerList& catalog, EntryList& results,
                           const std::function<void(const char* discName)>& perDisc) {
    int32_t before = results.Count();
    for (TDatentraegerList::ListedDisc listed : catalog.ListedDiscs()) {
        const SDatentraegerData& disc = listed.disc;
        if (perDisc) perDisc(disc.Name());
        if (disc.Entries) SearchDisc(disc.Name(), *disc.Entries, results);
    }
    return results.Count() - before;
}
