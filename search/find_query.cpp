#include "search/find_query.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "catalog/entry_list.h"
#include "platform/utf8_text.h"
#include "search/find_regex.h"

namespace {

constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

bool HasWildcards(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

// Length of the UTF-8 sequence that starts at text[i]; a byte that starts no
// valid sequence counts alone.
size_t CharLength(std::string_view text, size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0xC2 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 1;
    if (i + length > text.size()) return 1;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return length;
}

// The whole text matches the pattern: '*' any run of characters, '?' one.
bool WholeMatch(std::string_view text, std::string_view pattern) {
    size_t t = 0, p = 0;
    size_t starAt = std::string_view::npos, resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = ++p;
            resumeAt = t;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            t += CharLength(text, t);
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos) {
            p = starAt;
            resumeAt += CharLength(text, resumeAt);
            t = resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// The longest run of a pattern without wildcards.
std::string_view LongestPiece(std::string_view pattern) {
    std::string_view best;
    size_t start = 0;
    for (size_t i = 0; i <= pattern.size(); ++i) {
        if (i == pattern.size() || pattern[i] == '*' || pattern[i] == '?') {
            if (i - start > best.size()) best = pattern.substr(start, i - start);
            start = i + 1;
        }
    }
    return best;
}

int64_t FieldNumber(std::string_view field) {
    int64_t value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') break;
        if (value > kNoLimit / 10 - 10) return kNoLimit;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The comparison at the start of a size or date value.
enum Comparison { Equal, Greater, GreaterEqual, Less, LessEqual };

Comparison TakeComparison(std::string_view& value) {
    static const struct {
        const char* text;
        Comparison comparison;
    } kOperators[] = {{">=", GreaterEqual}, {"<=", LessEqual}, {">", Greater}, {"<", Less}, {"=", Equal}};
    for (const auto& op : kOperators) {
        size_t n = std::strlen(op.text);
        if (value.substr(0, n) == op.text) {
            value.remove_prefix(n);
            return op.comparison;
        }
    }
    return Equal;
}

// A range [low, high] from a value with a comparison or "a..b", given how
// one side becomes its own [first, last].
template <class Side>
bool ParseRange(std::string_view value, int64_t& low, int64_t& high, Side side) {
    size_t dots = value.find("..");
    int64_t first = 0, last = 0;
    if (dots != std::string_view::npos) {
        std::string_view from = value.substr(0, dots), to = value.substr(dots + 2);
        if (from.empty() && to.empty()) return false;
        low = 0;
        high = kNoLimit;
        if (!from.empty()) {
            if (!side(from, first, last)) return false;
            low = first;
        }
        if (!to.empty()) {
            if (!side(to, first, last)) return false;
            high = last;
        }
        return low <= high;
    }
    Comparison c = TakeComparison(value);
    if (!side(value, first, last)) return false;
    switch (c) {
        case Equal:
            low = first, high = last;
            break;
        case Greater:
            low = last == kNoLimit ? kNoLimit : last + 1, high = kNoLimit;
            break;
        case GreaterEqual:
            low = first, high = kNoLimit;
            break;
        case Less:
            low = 0, high = first - 1;
            break;
        case LessEqual:
            low = 0, high = last;
            break;
    }
    return true;
}

// A size such as 700M or 1.5G; the bytes it stands for at the precision
// sizes are stored with (whole KB).
bool ParseSize(std::string_view text, int64_t& first, int64_t& last) {
    size_t i = 0;
    double number = 0;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number = number * 10 + (text[i++] - '0');
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, scale /= 10) {
            number += (text[i] - '0') * scale;
            digits = true;
        }
    }
    if (!digits) return false;
    std::string unit = FoldCase(text.substr(i));
    double factor = 1;
    if (unit == "" || unit == "b")
        factor = 1;
    else if (unit == "k" || unit == "kb")
        factor = 1024.0;
    else if (unit == "m" || unit == "mb")
        factor = 1024.0 * 1024;
    else if (unit == "g" || unit == "gb")
        factor = 1024.0 * 1024 * 1024;
    else if (unit == "t" || unit == "tb")
        factor = 1024.0 * 1024 * 1024 * 1024;
    else
        return false;
    double bytes = number * factor;
    if (bytes >= 9.0e18) return false;
    int64_t whole = static_cast<int64_t>(bytes) / 1024 * 1024;
    first = whole;
    last = whole + 1023;
    return true;
}

// A date YYYY, YYYY-MM or YYYY-MM-DD as the first and last YYYYMMDD it spans.
bool ParseDate(std::string_view text, int64_t& first, int64_t& last) {
    auto number = [](std::string_view digits, size_t width, int64_t& out) {
        if (digits.size() != width) return false;
        out = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    int64_t year = 0, month = 0, day = 0;
    if (!number(text.substr(0, 4), 4, year)) return false;
    if (text.size() == 4) {
        first = year * 10000 + 101, last = year * 10000 + 1231;
        return true;
    }
    if (text.size() < 7 || text[4] != '-' || !number(text.substr(5, 2), 2, month) || month < 1 || month > 12)
        return false;
    if (text.size() == 7) {
        first = year * 10000 + month * 100 + 1, last = year * 10000 + month * 100 + 31;
        return true;
    }
    if (text.size() != 10 || text[7] != '-' || !number(text.substr(8, 2), 2, day) || day < 1 || day > 31)
        return false;
    first = last = year * 10000 + month * 100 + day;
    return true;
}

// A token's text without its quotation marks, and whether it had any.
std::string Unquoted(std::string_view raw, bool& quoted) {
    std::string text;
    quoted = false;
    for (char c : raw) {
        if (c == '"')
            quoted = true;
        else
            text.push_back(c);
    }
    return text;
}

const char* const kPrefixes[] = {"ext", "size", "date", "disc", "file", "dir", "path", "regex"};

}  // namespace

bool FindQuery::Parse(std::string_view text, FindQuery& query, std::string& error) {
    query = FindQuery();
    error.clear();
    size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) <= ' ') {
            ++i;
            continue;
        }
        size_t start = i;
        bool inQuote = false;
        size_t quoteAt = 0;
        for (; i < text.size() && (inQuote || static_cast<unsigned char>(text[i]) > ' '); ++i) {
            if (text[i] == '"') {
                inQuote = !inQuote;
                quoteAt = i;
            }
        }
        if (inQuote) {
            error = "The quotation mark at character " + std::to_string(quoteAt + 1) + " is not closed.";
            return false;
        }
        if (!query.AddToken(text.substr(start, i - start), start, error)) return false;
    }
    // The longest word that every hit's name contains leads the scan.
    for (const Term& term : query.terms_) {
        if (term.negated) continue;
        std::string_view piece;
        if (term.type == Word) piece = term.text;
        if (term.type == Pattern) piece = LongestPiece(term.text);
        if (piece.size() > query.literal_.size()) query.literal_ = std::string(piece);
    }
    int entryTerms = 0;
    for (const Term& term : query.terms_) {
        if (term.type == Path || term.type == PathPattern) query.needsFolder_ = true;
        if (term.type != Disc && term.type != DiscPattern) ++entryTerms;
    }
    query.literalDecides_ = entryTerms == 1 && query.kind_ == AnyKind && !query.literal_.empty();
    if (query.literalDecides_)
        for (const Term& term : query.terms_)
            if (term.type != Disc && term.type != DiscPattern && (term.type != Word || term.negated))
                query.literalDecides_ = false;
    return true;
}

bool FindQuery::AddToken(std::string_view raw, size_t position, std::string& error) {
    Term term;
    std::string_view body = raw;
    if (body.size() > 1 && body[0] == '-') {
        term.negated = true;
        body.remove_prefix(1);
    }
    // A known prefix before any quotation mark makes a filter; anything else
    // with a colon is a word.
    std::string prefix;
    size_t colon = body.find(':');
    if (colon != std::string_view::npos && body.substr(0, colon).find('"') == std::string_view::npos) {
        std::string name = FoldCase(body.substr(0, colon));
        for (const char* known : kPrefixes)
            if (name == known) prefix = name;
    }
    bool quoted = false;
    std::string value = Unquoted(prefix.empty() ? body : body.substr(colon + 1), quoted);
    std::string shown(raw);
    auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    auto needsValue = [&](const char* example) {
        return fail("\"" + prefix + ":\" at character " + std::to_string(position + 1) +
                    " needs a value, such as " + example + ".");
    };

    if (prefix == "file" || prefix == "dir") {
        Kind kind = (prefix == "file") != term.negated ? FilesOnly : DirectoriesOnly;
        if (kind_ != AnyKind && kind_ != kind) return fail("\"file:\" and \"dir:\" exclude each other.");
        kind_ = kind;
        if (value.empty()) return true;
        term.negated = false;
        prefix.clear();
    }
    if (prefix.empty()) {
        if (value.empty()) return true;
        term.text = FoldCase(value);
        term.type = !quoted && HasWildcards(term.text) ? Pattern : Word;
    } else if (prefix == "ext") {
        term.type = Extension;
        size_t from = 0;
        while (from <= value.size()) {
            size_t comma = std::min(value.find(',', from), value.size());
            std::string one = value.substr(from, comma - from);
            while (!one.empty() && one[0] == '.') one.erase(0, 1);
            if (!one.empty()) term.values.push_back(FoldCase(one));
            from = comma + 1;
        }
        if (term.values.empty()) return needsValue("ext:mp3,flac");
    } else if (prefix == "size") {
        term.type = Size;
        if (value.empty()) return needsValue("size:>700M or size:1M..10M");
        if (!ParseRange(value, term.low, term.high, ParseSize))
            return fail("\"" + shown +
                        "\" is not a size: give a number of bytes or of K, M, G or T, such as "
                        "size:>700M or size:1M..10M.");
    } else if (prefix == "date") {
        term.type = Date;
        if (value.empty()) return needsValue("date:2003 or date:2003-01..2005-06");
        if (!ParseRange(value, term.low, term.high, ParseDate))
            return fail("\"" + shown +
                        "\" is not a date: give a year, a month or a day, such as date:2003, "
                        "date:2003-01-15 or date:2003-01..2005-06.");
    } else if (prefix == "disc" || prefix == "path") {
        if (value.empty()) return needsValue(prefix == "disc" ? "disc:Backup" : "path:music");
        term.text = FoldCase(value);
        bool pattern = !quoted && HasWildcards(term.text);
        term.type = prefix == "disc" ? (pattern ? DiscPattern : Disc) : (pattern ? PathPattern : Path);
    } else {
        term.type = Regex;
        if (value.empty()) return needsValue("regex:^cd[0-9]+");
        std::string problem;
        term.regex = FindRegex::Compile(value, problem);
        if (!term.regex)
            return fail("The regular expression \"" + value + "\" is not valid: " + problem + ".");
    }
    terms_.push_back(std::move(term));
    return true;
}

bool FindQuery::MatchesDisc(std::string_view foldedDiscName) const {
    for (const Term& term : terms_) {
        bool match;
        if (term.type == Disc)
            match = foldedDiscName.find(term.text) != std::string_view::npos;
        else if (term.type == DiscPattern)
            match = WholeMatch(foldedDiscName, term.text);
        else
            continue;
        if (match == term.negated) return false;
    }
    return true;
}

bool FindQuery::Matches(const Entry& entry, FindRegex::MatchBlock& block) const {
    if (kind_ == FilesOnly && entry.directory) return false;
    if (kind_ == DirectoriesOnly && !entry.directory) return false;
    for (const Term& term : terms_) {
        if (term.type == Disc || term.type == DiscPattern) continue;
        if (TermMatches(term, entry, block) == term.negated) return false;
    }
    return true;
}

bool FindQuery::TermMatches(const Term& term, const Entry& entry, FindRegex::MatchBlock& block) const {
    switch (term.type) {
        case Word:
            return entry.name.find(term.text) != std::string_view::npos;
        case Pattern:
            return WholeMatch(entry.name, term.text);
        case Regex:
            return term.regex->Matches(EntryList::FieldOf(entry.record, 3), block);
        case Extension: {
            if (entry.directory) return false;
            size_t dot = entry.name.rfind('.');
            if (dot == std::string_view::npos) return false;
            std::string_view extension = entry.name.substr(dot + 1);
            return std::find(term.values.begin(), term.values.end(), extension) != term.values.end();
        }
        case Size: {
            if (entry.directory) return false;
            int64_t kb = FieldNumber(EntryList::FieldOf(entry.record, 4));
            int64_t bytes = kb <= 0 ? 0 : kb >= kNoLimit / 1024 ? kNoLimit : (kb - 1) * 1024;
            return bytes >= term.low && bytes <= term.high;
        }
        case Date: {
            if (entry.directory) return false;
            int64_t date = FieldNumber(EntryList::FieldOf(entry.record, 5).substr(0, 8));
            return date >= term.low && date <= term.high;
        }
        case Path:
            return entry.folder.find(term.text) != std::string_view::npos;
        case PathPattern:
            return WholeMatch(entry.folder, term.text);
        case Disc:
        case DiscPattern:
            return true;
    }
    return false;
}
