#pragma once

#include <cstdint>
#include <string>

class EntryList;
class ScanProgress;

// What a disc image tells of its volume.
struct DiscImageVolume {
    std::string Label;       // UTF-8; the Joliet or UDF label in full, empty when there is none
    std::string Date;        // YYYYMMDD, when the volume was made; empty when unknown
    uint64_t DataBytes = 0;  // the size of the volume's data
};

// Reads a disc image file as a disc, without mounting it: ISO 9660 with its
// Joliet and Rock Ridge names through libarchive, UDF (DVD, and the UDF part
// of a bridge image) through libcdio's UDF reader. A damaged, truncated or
// hostile image (a loop in its folders, sizes beyond the file, names with a
// slash or a control character, folders nested too deep) adds nothing and
// Problem() says why. Memory grows with the number of entries, never with
// the file sizes an image claims.
class DiscImageReader {
public:
    // True when path names a regular file, which New disc then reads as an
    // image rather than as a folder.
    static bool IsImageFile(const std::string& path);

    // Reads only what the image says of its volume (label, date, size);
    // false, Problem() saying why, when it is no image that can be read.
    bool ReadVolume(const std::string& path);

    // Appends the records of the image's whole tree to out as ScanDirectory
    // would for the same tree, depth going into the top level's records.
    // False, with nothing added, when the image cannot be read as a whole;
    // a read stopped through progress->Cancelled() also returns false.
    bool Read(const std::string& path, EntryList& out, int depth = 0, ScanProgress* progress = nullptr);

    const DiscImageVolume& Volume() const { return volume_; }
    // Why the last Read failed, in words to follow "cannot be read: ".
    const std::string& Problem() const { return problem_; }
    bool Cancelled() const { return cancelled_; }

private:
    DiscImageVolume volume_;
    std::string problem_;
    bool cancelled_ = false;
    bool udf_ = false;
    uint64_t fileBytes_ = 0;
};
