#pragma once

#include <string>
#include <string_view>

// Looks for a folded text in the name field (field 3) of entry records
// without folding every name first. A name of ASCII only is compared
// ignoring ASCII case, sixteen places at a time; any other name is folded in
// full and then searched, so the answer is always the one for the folded name.
class RecordNameFinder {
public:
    // literal: folded and not empty. Safe to use from several threads.
    explicit RecordNameFinder(std::string literal);

    // Whether the folded name of record holds the literal; name is set to
    // the name as stored either way.
    bool Find(const char* record, std::string_view& name) const;

    // Where the name field of a record starts (the record itself when it has
    // fewer than three fields, whose name is then its first field).
    static const char* NameStart(const char* record);

private:
    enum class Scan { Ascii, NotAscii, Unknown };
    Scan ScanFast(const char* start, const char*& end, bool& found) const;
    bool ScanPlain(const char* start, const char*& end) const;
    bool FindFolded(std::string_view name) const;
    bool MatchesAt(const char* at) const;

    std::string literal_;
};
