#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class EntryList;
class ScanProgress;

// Lists the entries of one archive file on a disc (zip, 7z, tar and its
// gzip, bzip2, xz and zstd forms, rar) through libarchive, reading headers
// only: nothing is extracted and no file is written. An archive that is
// encrypted, damaged or hostile (an archive bomb, absolute or ".." paths,
// more entries or longer names than a sound archive holds, names with control
// characters) is refused, Problem() saying why.
class ArchiveLister {
public:
    static constexpr size_t kMaxEntries = 200'000;
    static constexpr size_t kMaxNameBytes = 16u << 20;
    // Files together may claim this many times the archive's size (deflate
    // reaches about 1 000) before it counts as a bomb, and at least kMinBomb.
    static constexpr uint64_t kMaxExpansion = 1100;
    static constexpr uint64_t kMinBomb = uint64_t{1} << 30;

    // True for a name that ends like an archive the lister reads (any case).
    static bool HasArchiveName(std::string_view name);

    // Appends the records of the archive at path (never read through a
    // symbolic link) to out as the scanner writes a folder, depth going into
    // those of its top level. False, with nothing added, when it is refused
    // or the reading was cancelled.
    bool Read(const std::string& path, EntryList& out, int depth, ScanProgress* progress = nullptr);

    const std::string& Problem() const { return problem_; }
    bool Cancelled() const { return cancelled_; }

private:
    std::string problem_;
    bool cancelled_ = false;
};
