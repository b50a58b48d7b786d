#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/search_query.h"

// What the search dialog remembers for the whole run (never saved): the texts
// searched for so far, the one chosen last, and the two "search in" choices.
struct SearchSettings {
    std::vector<std::string> History;  // UTF-8, kept sorted
    std::string Selection;             // the text the dialog's box starts with
    bool FileNames = true;
    bool DirectoryNames = false;

    // The search the selection and the choices ask for.
    SearchQuery Query() const { return SearchQuery{Selection, FileNames, DirectoryNames}; }
};

// The search dialog's OK with the text of its box: the text is cut to
// SearchQuery::kTextChars characters; an empty one changes nothing and gives false.
// Otherwise it joins the history in its sorted place (a text already there
// is added again), becomes the selection, and the result says whether a
// search runs: at least one of the two choices must be on.
bool AcceptSearchText(SearchSettings& settings, std::string_view text);
