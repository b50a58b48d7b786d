#include "platform/dos_attributes.h"

#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr long kMsdosMagic = 0x4d44;
constexpr long kNtfs3Magic = 0x5346544e;
constexpr long kFuseMagic = 0x65735546;
const char kNtfsAttribXattr[] = "system.ntfs_attrib";
constexpr uint32_t kKeptBits = DosAttr::ReadOnly | DosAttr::Hidden | DosAttr::System | DosAttr::Archive;

bool ReadNtfsAttrib(int dirFd, const char* name, uint32_t& value) {
    // No getxattr relative to a directory fd exists; /proc/self/fd gives a
    // path without building the full one, and works for unreadable files.
    char path[64 + 256];
    if (std::snprintf(path, sizeof path, "/proc/self/fd/%d/%s", dirFd, name) >= static_cast<int>(sizeof path))
        return false;
    return lgetxattr(path, kNtfsAttribXattr, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

bool ReadFatAttributes(int dirFd, const char* name, uint32_t& value) {
    int fd = openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &value) == 0;
    close(fd);
    return ok;
}

}  // namespace

DosAttributes DosAttributes::ForDirectory(int dirFd) {
    struct statfs fs;
    if (fstatfs(dirFd, &fs) != 0) return DosAttributes();
    long type = static_cast<long>(fs.f_type);
    if (type == kMsdosMagic) return DosAttributes(Source::FatIoctl);
    if (type == kNtfs3Magic || type == kFuseMagic) {
        // ntfs-3g runs through FUSE like many others: ask the folder itself.
        uint32_t value;
        if (ReadNtfsAttrib(dirFd, ".", value)) return DosAttributes(Source::NtfsXattr);
    }
    return DosAttributes();
}

uint32_t DosAttributes::FromMode(const char* name, mode_t mode) {
    uint32_t attributes = 0;
    if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= DosAttr::ReadOnly;
    if (name[0] == '.') attributes |= DosAttr::Hidden;
    return attributes;
}

uint32_t DosAttributes::Read(int dirFd, const char* name, const struct stat& st) const {
    uint32_t directory = S_ISDIR(st.st_mode) ? static_cast<uint32_t>(DosAttr::Directory) : 0u;
    uint32_t value = 0;
    bool real = false;
    if (source_ == Source::FatIoctl && !S_ISLNK(st.st_mode))
        real = ReadFatAttributes(dirFd, name, value);
    else if (source_ == Source::NtfsXattr)
        real = ReadNtfsAttrib(dirFd, name, value);
    if (!real) value = FromMode(name, st.st_mode);
    return (value & kKeptBits) | directory;
}

void DosAttributes::Letters(uint32_t attributes, char* out) {
    if (attributes & DosAttr::ReadOnly) *out++ = 'R';
    if (attributes & DosAttr::Hidden) *out++ = 'H';
    if (attributes & DosAttr::System) *out++ = 'S';
    if (attributes & DosAttr::Archive) *out++ = 'A';
    *out = 0;
}
