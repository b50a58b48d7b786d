#include "ui/catalog_search.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "platform/winstr.h"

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

inline char LowerAscii(char c) {
    return static_cast<char>(kLower.map[static_cast<unsigned char>(c)]);
}

// Decimal value of a field: blanks, one sign, digits up to the first other byte.
int64_t FieldNumber(const char* p, const char* end) {
    if (end - p == 1 && *p >= '0' && *p <= '9') return *p - '0';
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    int64_t value = 0;
    while (p < end && *p >= '0' && *p <= '9' && value < (int64_t{1} << 40)) value = value * 10 + (*p++ - '0');
    return negative ? -value : value;
}

// The end of the field that starts at p: the next separator or the end.
inline const char* FieldEnd(const char* p) {
    while (*p && *p != kSep) ++p;
    return p;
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
    f.depth = f.kind = f.name = record;
    f.depthEnd = f.kindEnd = f.nameEnd = FieldEnd(record);
    if (!*f.depthEnd) return;
    const char* kind = f.depthEnd + 1;
    const char* kindEnd = FieldEnd(kind);
    if (!*kindEnd) return;
    f.kind = kind;
    f.kindEnd = kindEnd;
    f.name = kindEnd + 1;
    f.nameEnd = FieldEnd(f.name);
}

// The first components of path ("/a/b/c") up to count; all of it when shorter.
size_t PrefixLength(const std::string& path, int64_t count) {
    if (count <= 0) return 0;
    int64_t seen = 0;
    for (size_t i = 0; i < path.size(); ++i)
        if (path[i] == '/' && ++seen > count) return i;
    return path.size();
}

}  // namespace

CatalogSearch::CatalogSearch(const char* text, bool fileNames, bool directoryNames)
    : fileNames_(fileNames), directoryNames_(directoryNames) {
    CopyCut(text_, text ? text : "");
    ToLowerAscii(text_);
    length_ = std::strlen(text_);
}

// Names are short, so a plain scan with ASCII folding on the fly beats any
// search that needs a lower-case copy first.
bool CatalogSearch::Contains(const char* text, size_t length) const {
    if (length_ == 0) return true;
    if (length < length_) return false;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text_);
    const unsigned char first = t[0];
    for (size_t i = 0, last = length - length_; i <= last; ++i) {
        if (kLower.map[s[i]] != first) continue;
        size_t k = 1;
        while (k < length_ && kLower.map[s[i + k]] == t[k]) ++k;
        if (k == length_) return true;
    }
    return false;
}

void CatalogSearch::BeginDisc(const char* discName) {
    disc_ = discName;
    path_.clear();
    level_ = 0;
}

void CatalogSearch::Record(const char* entry, EntryList& results) {
    RecordFields f;
    SplitRecord(entry, f);
    bool directory = FieldNumber(f.kind, f.kindEnd) == 1;
    if (!directory && !fileNames_) return;
    size_t nameLength = std::min(static_cast<size_t>(f.nameEnd - f.name), EntryList::kMaxRecord);
    // Only a hit or a directory needs the lower-case name.
    if (!directory && !Contains(f.name, nameLength)) return;
    char name[EntryList::kMaxRecord + 1];
    for (size_t k = 0; k < nameLength; ++k) name[k] = LowerAscii(f.name[k]);
    int64_t depth = FieldNumber(f.depth, f.depthEnd);
    if (directory) {
        while (level_ != depth && level_ >= 0) {
            --level_;
            size_t cut = path_.rfind('/');
            path_.resize(cut == std::string::npos ? 0 : cut);
        }
        ++level_;
        path_.push_back('/');
        path_.append(name, nameLength);
        if (!directoryNames_ || !Contains(name, nameLength)) return;
        hit_.assign(disc_);
        hit_.push_back(kSep);
        hit_.push_back(kSep);
        hit_.append(path_);
        results.Add(std::string_view(hit_));
        return;
    }
    size_t folderLength = PrefixLength(path_, depth);
    if (directoryNames_ && !Contains(path_.data(), folderLength)) return;
    hit_.assign(disc_);
    hit_.push_back(kSep);
    hit_.append(name, nameLength);
    hit_.push_back(kSep);
    hit_.append(path_, 0, folderLength);
    results.Add(std::string_view(hit_));
}

void CatalogSearch::SearchDisc(const char* discName, const EntryList& entries, EntryList& results) {
    BeginDisc(discName);
    if (!fileNames_ && !directoryNames_) return;
    const int32_t count = entries.Count();
    for (int32_t i = 0; i < count; ++i) Record(entries.Get(i), results);
}

int32_t CatalogSearch::Run(const TDatentraegerList& catalog, EntryList& results,
                           const std::function<void(const char* discName)>& perDisc) {
    int32_t before = results.Count();
    SDatentraegerData disc;
    for (int32_t i = 0; i < catalog.Count(); ++i) {
        if (catalog.GetDiscCopy(i, disc) < 0 || disc.Deleted) continue;
        if (perDisc) perDisc(disc.Name);
        if (disc.Entries) SearchDisc(disc.Name, *disc.Entries, results);
    }
    return results.Count() - before;
}
