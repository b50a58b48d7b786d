#pragma once

#include <cstdint>
#include <string>

struct archive;
class ImageTree;
class ScanProgress;

// What an archive from a disc must pass beyond what the tree itself refuses.
struct ArchiveTreeChecks {
    bool RefuseEscapes = false;    // absolute paths and ".." steps
    bool RefuseEncrypted = false;  // any entry encrypted
    // Sizes of all files together beyond this mark an archive bomb.
    uint64_t MaxUnpackedBytes = UINT64_MAX;
    // Data of a compressed stream is read through in pieces, so that a long
    // skip can be cancelled, instead of being skipped in one call.
    bool ReadThroughData = false;
};

// Reads every header of an archive opened by libarchive into tree, skipping
// the data (nothing is extracted or written). Hard links take the size of
// their target, symbolic links the length of the path they hold. False when
// the archive ends in an error, fails a check or the tree refused an entry
// (problem says why), or when progress asked to stop (cancelled is set).
bool ReadArchiveTree(struct archive* reader, ImageTree& tree, ScanProgress* progress, std::string& problem,
                     bool& cancelled, const ArchiveTreeChecks& checks = {});
