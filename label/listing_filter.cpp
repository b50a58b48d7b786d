#include "label/listing_filter.h"

namespace {

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

std::string UpperCopy(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

}  // namespace

ListingPatterns BuildPatterns(const char* filterText) {
    ListingPatterns patterns;
    if (!filterText || !*filterText || *filterText == '<') return patterns;
    std::string_view text(filterText);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(",;", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        if (piece.size() >= 3) {
            size_t dot = piece.find('.', 1);
            if (dot != std::string_view::npos && dot < piece.size() - 1) patterns.push_back(UpperCopy(piece));
        }
        start = end + 1;
    }
    return patterns;
}

std::pair<std::string, std::string> SplitName(std::string_view text) {
    size_t dot = text.find('.');
    if (dot == std::string_view::npos) return {UpperCopy(text), std::string()};
    return {UpperCopy(text.substr(0, dot)), UpperCopy(text.substr(dot + 1))};
}

bool WildcardMatch(std::string_view text, std::string_view pattern) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*') return true;
        bool textEnded = i >= text.size();
        if (textEnded && !(i + 1 < pattern.size() && pattern[i + 1] == '*')) return false;
        if (pattern[i] == '?') continue;
        if (textEnded || Upper(text[i]) != Upper(pattern[i])) return false;
    }
    return text.size() == pattern.size();
}

bool MatchesFilter(const ListingPatterns& patterns, std::string_view name) {
    if (patterns.empty()) return false;
    // WildcardMatch ignores case, so the parts need no upper-case copies.
    auto split = [](std::string_view text) {
        size_t dot = text.find('.');
        if (dot == std::string_view::npos) return std::make_pair(text, std::string_view());
        return std::make_pair(text.substr(0, dot), text.substr(dot + 1));
    };
    auto [base, extension] = split(name);
    for (const std::string& pattern : patterns) {
        auto [patternBase, patternExtension] = split(pattern);
        if (WildcardMatch(extension, patternExtension) && WildcardMatch(base, patternBase)) return true;
    }
    return false;
}
