#pragma once

#include <string>
#include <vector>

// How a combo box picks the entry for a stored text: the entries are examined
// from the second to the last and then the first. An empty text, or one that no
// entry fits, gives -1 (no selection). Texts are CP1252.

// First entry whose beginning equals text, ignoring ASCII case.
int FindEntryBeginning(const std::vector<std::string>& entries, const std::string& text);

// First entry, in the same order, that equals the whole text exactly.
int FindEntryEqual(const std::vector<std::string>& entries, const std::string& text);
