#include "search/search_settings.h"

#include <algorithm>

#include "platform/tree_order.h"
#include "platform/utf8_text.h"

bool AcceptSearchText(SearchSettings& settings, std::string_view text) {
    std::string cut(text);
    Utf8CutToChars(cut, SearchQuery::kTextChars);
    if (cut.empty()) return false;
    // The same alphabetical order as the tree views.
    auto place =
        std::upper_bound(settings.History.begin(), settings.History.end(), cut,
                         [](const std::string& a, const std::string& b) { return TreeOrderLess(a, b); });
    settings.History.insert(place, cut);
    settings.Selection = cut;
    return settings.FileNames || settings.DirectoryNames;
}
