#include "search/find_catalog.h"

#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "platform/utf8_text.h"
#include "search/name_index_cache.h"

FindCatalog::FindCatalog(std::string path, const TDatentraegerList& catalog, NameIndexCache& indexes)
    : path_(std::move(path)) {
    for (TDatentraegerList::ListedDisc listed : catalog.ListedDiscs()) {
        Disc disc{listed.index, listed.disc.Name(), {}, listed.disc.Entries, nullptr};
        AppendFoldedCase(disc.foldedName, disc.name);
        disc.names = indexes.IndexOf(disc.entries);
        discs_.push_back(std::move(disc));
    }
}

std::shared_ptr<const FindCatalog> FindCatalog::Load(const std::string& path, NameIndexCache& indexes,
                                                     std::string& problem) {
    TDatentraegerList catalog;
    if (catalog.Load(path, LabelDefaults()) < 0) {
        problem = catalog.Problem();
        return nullptr;
    }
    return std::make_shared<const FindCatalog>(path, catalog, indexes);
}
