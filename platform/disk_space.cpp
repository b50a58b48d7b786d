#include "platform/disk_space.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cinttypes>
#include <cstdio>

bool GetDiskSpace(const std::string& folder, std::string& used, std::string& freeBytes) {
    used.clear();
    freeBytes.clear();
    struct statvfs vfs;
    if (statvfs(folder.c_str(), &vfs) != 0) return false;
    uint64_t fragment = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
    uint64_t usedBlocks = vfs.f_blocks >= vfs.f_bfree ? vfs.f_blocks - vfs.f_bfree : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIu64, usedBlocks * fragment);
    used = text;
    std::snprintf(text, sizeof text, "%" PRIu64, static_cast<uint64_t>(vfs.f_bavail) * fragment);
    freeBytes = text;
    return true;
}

bool IsMountRoot(const std::string& folder) {
    struct statx x;
    if (statx(AT_FDCWD, folder.c_str(), AT_NO_AUTOMOUNT, STATX_INO, &x) != 0) return false;
#ifdef STATX_ATTR_MOUNT_ROOT
    if (x.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) return (x.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#endif
    // Older kernels: a mount root sits on another device than its parent, or
    // is its own parent.
    struct stat own, parent;
    if (stat(folder.c_str(), &own) != 0 || stat((folder + "/..").c_str(), &parent) != 0) return false;
    return own.st_dev != parent.st_dev || own.st_ino == parent.st_ino;
}
