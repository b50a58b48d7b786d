#include "search/search_settings.h"

#include <algorithm>

#include "platform/winstr.h"

bool AcceptSearchText(SearchSettings& settings, std::string_view text) {
    std::string cut(text.substr(0, kSearchTextLength));
    if (cut.empty()) return false;
    auto place = std::upper_bound(settings.History.begin(), settings.History.end(), cut,
                                  [](const std::string& a, const std::string& b) {
                                      return CompareNoCaseAscii(a.c_str(), b.c_str()) < 0;
                                  });
    settings.History.insert(place, cut);
    settings.Selection = cut;
    return settings.FileNames || settings.DirectoryNames;
}
