#pragma once

#include <string>
#include <vector>

// How a combo box picks the entry for a stored text: the entries are examined
// from the second to the last and then the first. An empty text, or one that no
// entry fits, gives -1 (no selection). Texts are UTF-8.

// First entry that equals the whole text exactly.
int FindEntryEqual(const std::vector<std::string>& entries, const std::string& text);
