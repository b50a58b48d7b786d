#pragma once

#include <sys/stat.h>

#include <cstdint>

// DOS attribute bits as the catalogue records them.
namespace DosAttr {
enum : uint32_t { ReadOnly = 0x01, Hidden = 0x02, System = 0x04, Directory = 0x10, Archive = 0x20 };
}

// Reads DOS attributes from the file system when it keeps them (vfat, NTFS),
// and derives them from the mode and name elsewhere. The kind of file system is
// looked up once per tree, so per-file reads stay one call at most.
class DosAttributes {
public:
    enum class Source { Posix, FatIoctl, NtfsXattr };

    DosAttributes() = default;
    explicit DosAttributes(Source source) : source_(source) {}

    // Looks at the file system that holds the open directory dirFd.
    static DosAttributes ForDirectory(int dirFd);

    Source source() const { return source_; }

    // Attributes of the entry name inside dirFd, whose lstat data is st.
    // The directory bit follows st; a symbolic link never has it.
    uint32_t Read(int dirFd, const char* name, const struct stat& st) const;

    // Read-only when nobody may write, hidden when the name starts with a dot.
    static uint32_t FromMode(const char* name, mode_t mode);

    // "R", "H", "S", "A" for the bits that are set, in that order; out holds 5 bytes.
    static void Letters(uint32_t attributes, char* out);

private:
    Source source_ = Source::Posix;
};
