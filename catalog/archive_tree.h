#pragma once

#include <string>

struct archive;
class ImageTree;
class ScanProgress;

// Reads every header of an archive opened by libarchive into tree, skipping
// the data (nothing is extracted or written). Hard links take the size of
// their target, symbolic links the length of the path they hold. False when
// the archive ends in an error or the tree refused an entry (problem says
// why), or when progress asked to stop (cancelled is set).
bool ReadArchiveTree(struct archive* reader, ImageTree& tree, ScanProgress* progress, std::string& problem,
                     bool& cancelled);
