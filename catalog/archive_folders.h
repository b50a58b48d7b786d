#pragma once

#include <memory>
#include <string>
#include <vector>

class EntryList;
class ScanProgress;

// An archive on a disc that was recorded as the plain file it is.
struct ArchiveNote {
    std::string Path;     // on the disc, "/folder/name.zip" in stored names
    std::string Problem;  // why, in words to follow "recorded as a file: "
};

// Asks that the archives in a folder be read as folders, and tells which
// could not be.
struct ArchiveListing {
    bool Enabled = false;
    std::vector<ArchiveNote> Notes;
};

// The records ScanDirectory wrote for folder (from depth 0) with every
// archive file the lister reads turned into a folder of the same name that
// holds its entries, placed among the subfolders of its folder in their
// order. An archive that cannot be listed stays the file it is and gets a
// note. Null when no archive was turned (the records then stay as they are)
// and when progress asked to stop.
std::shared_ptr<EntryList> ListArchiveContents(const std::string& folder, const EntryList& scanned,
                                               std::vector<ArchiveNote>& notes,
                                               ScanProgress* progress = nullptr);
