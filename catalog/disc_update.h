#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class EntryList;
struct SDatentraegerData;

// What reading a disc again changed in its files (folders are not counted):
// files new at their path, files no longer there, files whose size or time
// differs, and the paths of the first of them in the order of the lists.
struct DiscChanges {
    int32_t Added = 0;
    int32_t Removed = 0;
    int32_t Changed = 0;
    std::vector<std::string> FirstPaths;  // "/folder/name", at most the number asked for

    bool None() const { return Added == 0 && Removed == 0 && Changed == 0; }
    // "No changes", or e.g. "2 files added, 1 removed, 3 changed" and the first paths, one a line.
    std::string Summary() const;
};

// Compares the files of two entry lists by their paths on the disc; linear
// in the entries apart from sorting their 64-bit path hashes.
DiscChanges CompareDiscEntries(const EntryList& before, const EntryList& after, size_t firstPaths = 5);

// Gives disc the contents read again into fresh: entries, Used, Free and
// Date; its name, description, id and four label settings stay. The disc
// counts as modified.
void ApplyDiscUpdate(SDatentraegerData& disc, const SDatentraegerData& fresh);
