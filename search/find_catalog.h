#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EntryList;
class NameIndex;
class NameIndexCache;
class TDatentraegerList;

// What a find run searches of one catalogue, taken when the run is made: the
// listed discs in slot order with their entry lists and name indexes. It
// needs the catalogue no longer and never follows later changes to it.
class FindCatalog {
public:
    struct Disc {
        int32_t slot;
        std::string name;        // as stored
        std::string foldedName;  // for disc: terms
        std::shared_ptr<const EntryList> entries;
        std::shared_ptr<const NameIndex> names;
    };

    // path is the catalogue's file as shown and given back with each hit.
    FindCatalog(std::string path, const TDatentraegerList& catalog, NameIndexCache& indexes);

    // Reads a catalogue file for searching only; null with problem set
    // ("path: reason") when it cannot be read.
    static std::shared_ptr<const FindCatalog> Load(const std::string& path, NameIndexCache& indexes,
                                                   std::string& problem);

    const std::string& Path() const { return path_; }
    const std::vector<Disc>& Discs() const { return discs_; }

private:
    std::string path_;
    std::vector<Disc> discs_;
};
