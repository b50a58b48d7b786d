#include "platform/dir_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr size_t kDirBuffer = 128 * 1024;

// A batch is shared out among threads only in parts of at least this many
// entries, and among at most kMaxStatParts: a cold inode costs the kernel
// some microseconds of work, a warm one a thread start's worth for a few
// dozen.
constexpr size_t kMinStatPart = 128;
constexpr size_t kMaxStatParts = 8;

constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_MNT_ID;

bool HasMountId(const struct statx& x) {
    return (x.stx_mask & STATX_MNT_ID) != 0;
}

}  // namespace

bool DirIdentityOf(int fd, DirIdentity& out, MountIds mountIds) {
    struct statx x;
    if (statx(fd, "", AT_EMPTY_PATH | AT_NO_AUTOMOUNT, kStatxMask, &x) != 0) return false;
    out.Device = makedev(x.stx_dev_major, x.stx_dev_minor);
    out.Inode = x.stx_ino;
    out.HasMountId = mountIds == MountIds::Use && HasMountId(x);
    out.MountId = out.HasMountId ? x.stx_mnt_id : 0;
    return true;
}

bool DirList::Open(int at, const char* name) {
    Close();
    fd_ = openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) return false;
    if (!buffer_) buffer_ = std::make_unique<char[]>(kDirBuffer);
    batch_.clear();
    at_ = 0;
    return true;
}

void DirList::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

int DirList::DuplicateFd() const {
    if (fd_ < 0) return -1;
    return fcntl(fd_, F_DUPFD_CLOEXEC, 0);
}

int DirList::ReleaseFd() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

bool DirList::Refill() {
    batch_.clear();
    at_ = 0;
    for (;;) {
        long got = syscall(SYS_getdents64, fd_, buffer_.get(), kDirBuffer);
        if (got <= 0) return false;
        for (long at = 0; at < got;) {
            // glibc's dirent64 is the kernel's record.
            const auto* d = reinterpret_cast<const struct dirent64*>(buffer_.get() + at);
            at += d->d_reclen;
            const char* name = d->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
            Looked entry = {};
            entry.name = name;
            entry.listedInode = d->d_ino;
            batch_.push_back(entry);
        }
        if (!batch_.empty()) break;
    }
    byInode_.resize(batch_.size());
    for (uint32_t i = 0; i < byInode_.size(); ++i) byInode_[i] = i;
    std::sort(byInode_.begin(), byInode_.end(),
              [this](uint32_t a, uint32_t b) { return batch_[a].listedInode < batch_[b].listedInode; });
    size_t parts = std::min({batch_.size() / kMinStatPart, kMaxStatParts, static_cast<size_t>(statThreads_)});
    if (parts <= 1) {
        LookAt(0, batch_.size());
        return true;
    }
    // Each part is a run of neighbouring inodes.
    std::vector<std::thread> helpers;
    size_t per = (batch_.size() + parts - 1) / parts;
    size_t from = per;
    try {
        for (; from < batch_.size(); from += per)
            helpers.emplace_back([this, from, per] { LookAt(from, std::min(from + per, batch_.size())); });
    } catch (const std::system_error&) {
        // No thread to be had: the rest is looked at here.
    }
    LookAt(0, per);
    if (from < batch_.size()) LookAt(from, batch_.size());
    for (std::thread& helper : helpers) helper.join();
    return true;
}

void DirList::LookAt(size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
        Looked& entry = batch_[byInode_[k]];
        // No automount: a scan must not mount what it is told to stay out of.
        struct statx x;
        entry.found = statx(fd_, entry.name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatxMask, &x) == 0;
        if (!entry.found) continue;
        entry.inode = x.stx_ino;
        entry.size = x.stx_size;
        entry.hasMountId = HasMountId(x);
        entry.mountId = entry.hasMountId ? x.stx_mnt_id : 0;
        entry.modified = x.stx_mtime.tv_sec;
        entry.device = makedev(x.stx_dev_major, x.stx_dev_minor);
        entry.mode = x.stx_mode;
    }
}

bool LocalFileTimeOf(time_t t, LocalFileTime& out) {
    struct tm tm;
    if (!localtime_r(&t, &tm)) {
        out = LocalFileTime();
        return false;
    }
    out.Year = tm.tm_year + 1900;
    out.Month = tm.tm_mon + 1;
    out.Day = tm.tm_mday;
    out.Hour = tm.tm_hour;
    out.Minute = tm.tm_min;
    out.Second = tm.tm_sec;
    return true;
}

void DirList::ToLocalTime(time_t t, LocalFileTime& out) {
    if (!haveLast_ || t != lastTime_) {
        if (!LocalFileTimeOf(t, last_)) {
            out = LocalFileTime();
            return;
        }
        lastTime_ = t;
        haveLast_ = true;
    }
    out = last_;
}

bool DirList::Next(DirListEntry& entry) {
    if (fd_ < 0) return false;
    for (;;) {
        if (at_ >= batch_.size() && !Refill()) return false;
        const Looked& looked = batch_[at_++];
        if (!looked.found) continue;
        // DosAttributes reads the mode.
        struct stat st = {};
        st.st_mode = looked.mode;
        entry.Name = looked.name;
        entry.IsDirectory = S_ISDIR(looked.mode);
        entry.Size = entry.IsDirectory ? 0 : looked.size;
        entry.Attributes = attributes_.Read(fd_, looked.name, st);
        entry.Device = looked.device;
        entry.Inode = looked.inode;
        entry.HasMountId = looked.hasMountId;
        entry.MountId = looked.mountId;
        ToLocalTime(static_cast<time_t>(looked.modified), entry.Modified);
        return true;
    }
}
