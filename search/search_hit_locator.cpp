#include "search/search_hit_locator.h"

#include <memory>
#include <string>
#include <vector>

#include "catalog/entry_list.h"
#include "platform/winstr.h"
#include "search/name_index.h"
#include "search/name_index_cache.h"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    ToLowerAscii(lower.data());
    return lower;
}

// The lower-cased path of the folder in directory slot ("" for the top).
std::string FolderPath(const EntryList& entries, const NameIndex& names, int32_t slot) {
    std::vector<std::string_view> parts;
    for (; slot >= 0; slot = names.DirectoryParent(slot))
        parts.push_back(entries.Field(names.DirectoryRecord(slot), 3));
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path.append("/").append(Lower(*it));
    return path;
}

}  // namespace

int32_t SearchHitLocator::EntryOf(const std::shared_ptr<const EntryList>& list, std::string_view name,
                                  std::string_view path, NameIndexCache& indexes) {
    if (!list) return -1;
    const EntryList& entries = *list;
    std::shared_ptr<const NameIndex> index = indexes.IndexOf(list);
    const NameIndex& names = *index;
    const bool directory = name.empty();
    std::string_view own = name;
    std::string_view folder = path;
    if (directory) {
        size_t slash = path.rfind('/');
        if (slash == std::string_view::npos) return -1;
        own = path.substr(slash + 1);
        folder = path.substr(0, slash);
    }
    for (int32_t i = 0; i < entries.Count(); ++i) {
        if (names.IsDirectory(i) != directory) continue;
        if (Lower(entries.Field(i, 3)) != own) continue;
        if (FolderPath(entries, names, names.FolderSlotOf(i, entries.Get(i))) == folder) return i;
    }
    return -1;
}
