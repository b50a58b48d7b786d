#pragma once

#include <string>
#include <vector>

// What the search dialog remembers for the whole run (never saved): the texts
// searched for so far and the two "search in" choices.
struct SearchSettings {
    std::vector<std::string> History;  // CP1252
    bool FileNames = true;
    bool DirectoryNames = false;
};
