#include "search/find_hit_text.h"

#include <vector>

#include "catalog/display_date.h"
#include "catalog/entry_list.h"
#include "platform/winstr.h"
#include "search/name_index.h"

std::string FindHitText::FolderOf(const FindCatalog::Disc& disc, int32_t entry) {
    const EntryList& entries = *disc.entries;
    const NameIndex& names = *disc.names;
    std::vector<std::string_view> parts;
    for (int32_t slot = names.FolderSlotOf(entry, entries.Get(entry)); slot >= 0;
         slot = names.DirectoryParent(slot))
        parts.push_back(entries.Field(names.DirectoryRecord(slot), 3));
    if (parts.empty()) return "/";
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path.append("/").append(*it);
    return path;
}

int64_t FindHitText::SizeKb(const FindCatalog::Disc& disc, int32_t entry) {
    if (disc.names->IsDirectory(entry)) return -1;
    return ParseDecimal(std::string(disc.entries->Field(entry, 4)).c_str());
}

int64_t FindHitText::DateNumber(const FindCatalog::Disc& disc, int32_t entry) {
    if (disc.names->IsDirectory(entry)) return -1;
    return ParseDecimal(std::string(disc.entries->Field(entry, 5)).c_str());
}

std::string FindHitText::Cell(const FindRun::Catalogs& catalogs, const FindHit& hit, int column) {
    const FindCatalog& catalog = *catalogs[hit.catalog];
    const FindCatalog::Disc& disc = catalog.Discs()[hit.disc];
    const bool directory = disc.names->IsDirectory(hit.entry);
    switch (column) {
        case Name:
            return std::string(disc.entries->Field(hit.entry, 3));
        case Folder:
            return FolderOf(disc, hit.entry);
        case Disc:
            return disc.name;
        case Catalogue:
            return catalog.Path();
        case Size:
            return directory ? std::string() : std::string(disc.entries->Field(hit.entry, 4)) + "KB";
        case Date:
            return directory ? std::string()
                             : FormatDisplayDate(std::string(disc.entries->Field(hit.entry, 5)).c_str());
        default:
            return {};
    }
}
