#include "ui/catalog_search.h"

#include <cstring>
#include <string>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "platform/winstr.h"

namespace {

constexpr char kSep = EntryList::kSeparator;

inline char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Decimal value of a field: blanks, one sign, digits up to the first other byte.
int64_t FieldNumber(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    int64_t value = 0;
    while (p < end && *p >= '0' && *p <= '9' && value < (int64_t{1} << 40)) value = value * 10 + (*p++ - '0');
    return negative ? -value : value;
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
    const char* s1 = std::strchr(record, kSep);
    const char* end = s1 ? nullptr : record + std::strlen(record);
    f.depth = record;
    f.depthEnd = s1 ? s1 : end;
    f.kind = f.name = f.depth;
    f.kindEnd = f.nameEnd = f.depthEnd;
    if (!s1) return;
    const char* s2 = std::strchr(s1 + 1, kSep);
    if (!s2) return;
    f.kind = s1 + 1;
    f.kindEnd = s2;
    f.name = s2 + 1;
    const char* s3 = std::strchr(f.name, kSep);
    f.nameEnd = s3 ? s3 : f.name + std::strlen(f.name);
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

bool CatalogSearch::Contains(const char* lower, size_t length) const {
    if (length_ == 0) return true;
    if (length < length_) return false;
    return memmem(lower, length, text_, length_) != nullptr;
}

void CatalogSearch::SearchDisc(const char* discName, const EntryList& entries, EntryList& results) const {
    if (!fileNames_ && !directoryNames_) return;
    std::string path;  // the current directory, "/a/b"
    int64_t level = 0;
    std::string record;
    char name[EntryList::kMaxRecord + 1];
    const size_t discLength = std::strlen(discName);
    const int32_t count = entries.Count();
    RecordFields f;
    for (int32_t i = 0; i < count; ++i) {
        SplitRecord(entries.Get(i), f);
        bool directory = FieldNumber(f.kind, f.kindEnd) == 1;
        if (!directory && !fileNames_) continue;
        size_t nameLength = static_cast<size_t>(f.nameEnd - f.name);
        for (size_t k = 0; k < nameLength; ++k) name[k] = LowerAscii(f.name[k]);
        name[nameLength] = 0;
        int64_t depth = FieldNumber(f.depth, f.depthEnd);
        if (directory) {
            while (level != depth && level >= 0) {
                --level;
                size_t cut = path.rfind('/');
                path.resize(cut == std::string::npos ? 0 : cut);
            }
            ++level;
            path.push_back('/');
            path.append(name, nameLength);
            if (!directoryNames_ || !Contains(name, nameLength)) continue;
            record.assign(discName, discLength);
            record.push_back(kSep);
            record.push_back(kSep);
            record.append(path);
            results.Add(std::string_view(record));
            continue;
        }
        if (!Contains(name, nameLength)) continue;
        size_t folderLength = PrefixLength(path, depth);
        if (directoryNames_ && !Contains(path.data(), folderLength)) continue;
        record.assign(discName, discLength);
        record.push_back(kSep);
        record.append(name, nameLength);
        record.push_back(kSep);
        record.append(path, 0, folderLength);
        results.Add(std::string_view(record));
    }
}

int32_t CatalogSearch::Run(const TDatentraegerList& catalog, EntryList& results,
                           const std::function<void(const char* discName)>& perDisc) const {
    int32_t before = results.Count();
    SDatentraegerData disc;
    for (int32_t i = 0; i < catalog.Count(); ++i) {
        if (catalog.GetDiscCopy(i, disc) < 0 || disc.Deleted) continue;
        if (perDisc) perDisc(disc.Name);
        if (disc.Entries) SearchDisc(disc.Name, *disc.Entries, results);
    }
    return results.Count() - before;
}
