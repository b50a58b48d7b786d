#include "platform/disk_space.h"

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
