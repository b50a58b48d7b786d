#include "catalog/entry_record.h"

#include <algorithm>
#include <cstring>

#include "catalog/entry_list.h"
#include "catalog/name_case.h"
#include "platform/dir_list.h"
#include "platform/dos_attributes.h"
#include "platform/encoding.h"
#include "platform/utf8_text.h"

namespace {

constexpr char kSep = EntryList::kSeparator;

char* PutUnsigned(char* p, uint64_t value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    while (n) *p++ = digits[--n];
    return p;
}

inline char* PutTwo(char* p, int value) {
    *p++ = static_cast<char>('0' + value / 10 % 10);
    *p++ = static_cast<char>('0' + value % 10);
    return p;
}

// Date and time as the two-second DOS format can hold them; times outside
// its years 1980..2107 are pinned to its ends.
void PutDosDateTime(const LocalFileTime& t, char* date, char* time) {
    LocalFileTime d = t;
    if (d.Year < 1980) d = LocalFileTime();
    if (d.Year > 2107) d = {2107, 12, 31, 23, 59, 58};
    int second = std::min(d.Second, 59) / 2 * 2;
    date = PutTwo(PutTwo(date, d.Year / 100), d.Year % 100);
    date = PutTwo(PutTwo(date, d.Month), d.Day);
    *date = 0;
    time = PutTwo(PutTwo(PutTwo(time, d.Hour), d.Minute), second);
    *time = 0;
}

bool NeedsConversion(const char* name) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p)
        if (*p >= 0x80 || *p == 0x01 || *p == '\r' || *p == '\n') return true;
    return false;
}

}  // namespace

const char* StoredEntryName(const char* raw, std::string& scratch) {
    if (!NeedsConversion(raw)) return raw;
    scratch = TextOfName(raw);
    ReplaceRecordBreakers(scratch);
    return scratch.c_str();
}

size_t AppendEntryRecord(std::string& text, std::string_view depthText, bool isDirectory,
                         const char* storedName, uint64_t size, const LocalFileTime& modified,
                         uint32_t attributes) {
    char tail[80];
    char* t = tail;
    if (!isDirectory) {
        *t++ = kSep;
        t = PutUnsigned(t, size / 1024 + 1);
        *t++ = kSep;
        char date[9], time[7];
        PutDosDateTime(modified, date, time);
        std::memcpy(t, date, 8);
        t += 8;
        *t++ = kSep;
        std::memcpy(t, time, 6);
        t += 6;
        *t++ = kSep;
        DosAttributes::Letters(attributes, t);
        t += std::strlen(t);
    }
    size_t record = text.size();
    text.append(depthText);
    text.push_back(kSep);
    text.push_back(isDirectory ? '1' : '0');
    text.push_back(kSep);
    size_t nameStart = text.size();
    text.append(storedName);
    text.push_back(0);
    NormalizeNameCase(&text[nameStart]);
    text.pop_back();
    text.append(tail, static_cast<size_t>(t - tail));
    if (text.size() - record > EntryList::kMaxRecord)
        text.resize(record + Utf8PrefixBytes(std::string_view(text).substr(record), EntryList::kMaxRecord));
    text.push_back(0);
    return record;
}
