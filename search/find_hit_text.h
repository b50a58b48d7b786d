#pragma once

#include <cstdint>
#include <string>

#include "search/find_run.h"

// The texts of a find hit as the result window and tembroline-cli show them,
// stored texts as they are (not lower-cased).
class FindHitText {
public:
    enum Column : int { Name, Folder, Disc, Catalogue, Size, Date };
    static constexpr int kColumns = 6;

    // The cell of a hit of a run over catalogs: the name, its folder ("/" for
    // the disc's top, else "/a/b"), the disc name, the catalogue file, the
    // size as "123KB" and the date as DD.MM.YYYY (empty for a folder).
    static std::string Cell(const FindRun::Catalogs& catalogs, const FindHit& hit, int column);
    // The folder path of an entry of a disc.
    static std::string FolderOf(const FindCatalog::Disc& disc, int32_t entry);
    // The size in KB as stored, for sorting; -1 for a folder.
    static int64_t SizeKb(const FindCatalog::Disc& disc, int32_t entry);
    // The stored date YYYYMMDD as a number, for sorting; -1 for a folder.
    static int64_t DateNumber(const FindCatalog::Disc& disc, int32_t entry);
};
