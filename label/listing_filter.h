#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The file patterns of a label's filter text, upper case.
using ListingPatterns = std::vector<std::string>;

// An empty text or one starting with '<' gives no patterns (directories only).
// Otherwise the pieces between ',' and ';' that have at least three characters
// and a '.' neither first nor last, blanks kept.
ListingPatterns BuildPatterns(const char* filterText);

// False without patterns; else true when base and extension of the name match
// those of some pattern.
bool MatchesFilter(const ListingPatterns& patterns, std::string_view name);

// (text before the first '.', text after it), both upper case (ASCII).
std::pair<std::string, std::string> SplitName(std::string_view text);

// '*' matches the rest, '?' any one character, others compare without ASCII
// case; a match needs both to end together unless a '*' is reached.
bool WildcardMatch(std::string_view text, std::string_view pattern);
