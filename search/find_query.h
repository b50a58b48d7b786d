#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "search/find_regex.h"

// A query of the find-as-you-type search, parsed once and then matched
// against many entries. Words are ANDed; each term may be negated with "-".
//
//   word          the name contains word (case-insensitive)
//   a*b?c         the whole name matches the wildcards (* any run, ? one character)
//   "a phrase"    the name contains the phrase, blanks included, wildcards taken literally
//   ext:mp3,flac  a file whose extension is one of these
//   size:>700M    a file of that size (>, >=, <, <=, a..b; B, K, M, G, T as powers of 1024)
//   date:2003     a file of that date (year, year-month or year-month-day; >, >=, <, <=, a..b)
//   disc:NAME     entries of discs whose name contains NAME
//   path:TEXT     entries whose folder ("/a/b") contains TEXT
//   file: dir:    files only, folders only (a value after them is a word)
//   regex:RE      the name matches the regular expression RE (PCRE2)
class FindQuery {
public:
    // Parses text into query; false, with error saying what is wrong and
    // where, when it is malformed.
    static bool Parse(std::string_view text, FindQuery& query, std::string& error);

    // Nothing to look for: an empty or blank query finds nothing.
    bool IsEmpty() const { return terms_.empty() && kind_ == AnyKind; }
    // The longest folded text that every matching name contains, or empty.
    const std::string& NameLiteral() const { return literal_; }
    // A name that holds the literal is a hit, whatever else it is (the query
    // is that one word, perhaps with disc: terms).
    bool NameLiteralDecides() const { return literalDecides_; }
    // Matching needs the entry's folder (path: terms).
    bool NeedsFolder() const { return needsFolder_; }

    // Whether entries of a disc of this folded name can match at all.
    bool MatchesDisc(std::string_view foldedDiscName) const;

    struct Entry {
        std::string_view name;  // folded
        bool directory = false;
        const char* record = nullptr;  // the stored entry record
        std::string_view folder;       // folded folder path, when NeedsFolder
    };
    // Whether an entry of a matching disc is a hit; block is the calling
    // thread's own, for regex: terms.
    bool Matches(const Entry& entry, FindRegex::MatchBlock& block) const;

private:
    enum TermType { Word, Pattern, Regex, Extension, Size, Date, Disc, DiscPattern, Path, PathPattern };
    enum Kind { AnyKind, FilesOnly, DirectoriesOnly };
    struct Term {
        TermType type = Word;
        bool negated = false;
        std::string text;                 // folded
        std::vector<std::string> values;  // extensions, folded
        int64_t low = 0;
        int64_t high = 0;
        std::shared_ptr<const FindRegex> regex;
    };

    bool TermMatches(const Term& term, const Entry& entry, FindRegex::MatchBlock& block) const;
    bool AddToken(std::string_view raw, size_t position, std::string& error);

    std::vector<Term> terms_;
    Kind kind_ = AnyKind;
    std::string literal_;
    bool literalDecides_ = false;
    bool needsFolder_ = false;
};
