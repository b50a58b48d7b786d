#include "label/combo_selection.h"

#include <functional>

namespace {

int FindInSearchOrder(const std::vector<std::string>& entries, const std::string& text,
                      const std::function<bool(const std::string&)>& fits) {
    if (text.empty() || entries.empty()) return -1;
    const int count = static_cast<int>(entries.size());
    for (int step = 1; step <= count; ++step) {
        const int index = step % count;  // 1, 2, ..., count - 1, then 0
        if (fits(entries[index])) return index;
    }
    return -1;
}

}  // namespace

int FindEntryEqual(const std::vector<std::string>& entries, const std::string& text) {
    return FindInSearchOrder(entries, text, [&text](const std::string& entry) { return entry == text; });
}
