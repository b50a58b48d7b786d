#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/dos_attributes.h"

// Broken-down local time of an entry's last write.
struct LocalFileTime {
    int Year = 1980;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// t as local time; false (and the default time) when it cannot be converted.
bool LocalFileTimeOf(time_t t, LocalFileTime& out);

struct DirListEntry {
    const char* Name = nullptr;  // valid until the next call of Next
    uint64_t Size = 0;
    uint32_t Attributes = 0;  // DosAttr bits, Directory included
    LocalFileTime Modified;
    dev_t Device = 0;
    ino_t Inode = 0;
    uint64_t MountId = 0;      // valid when HasMountId
    bool HasMountId = false;   // the kernel tells mount ids (statx STATX_MNT_ID)
    bool IsDirectory = false;  // a symbolic link is never a directory
};

// Whether a scan trusts the kernel's mount ids; ignoring them takes the path
// for kernels without them, through the mount table.
enum class MountIds { Use, Ignore };

// Device, inode and mount of a directory fd.
struct DirIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    uint64_t MountId = 0;
    bool HasMountId = false;
};
bool DirIdentityOf(int fd, DirIdentity& out, MountIds mountIds = MountIds::Use);

// One pass over a directory: getdents64 plus statx(AT_SYMLINK_NOFOLLOW)
// relative to the directory's own fd, so names never have to be joined into
// long paths. The entries of each getdents64 batch are looked at in inode
// order, so a cold inode table is read block after block, a large batch by
// up to statThreads threads at once, and returned in the order the directory
// lists them.
// "." and ".." are not returned; entries that vanish before they are looked at
// are skipped.
class DirList {
public:
    explicit DirList(DosAttributes attributes = DosAttributes(), unsigned statThreads = 1)
        : attributes_(attributes), statThreads_(statThreads) {}
    ~DirList() { Close(); }
    DirList(const DirList&) = delete;
    DirList& operator=(const DirList&) = delete;

    // Opens name relative to the directory fd at (AT_FDCWD for a plain path).
    // Symbolic links are not followed.
    bool Open(int at, const char* name);
    bool Next(DirListEntry& entry);
    // The fd of the open directory, valid until Close.
    int Fd() const { return fd_; }
    // A duplicate of Fd() that the caller owns and closes; -1 on failure.
    int DuplicateFd() const;
    // Hands the fd of the open directory to the caller, who closes it; the
    // list is closed then.
    int ReleaseFd();
    void Close();

    void SetAttributes(DosAttributes attributes) { attributes_ = attributes; }
    void SetStatThreads(unsigned statThreads) { statThreads_ = statThreads; }

    // Local time of t, with the last answer remembered: the files of one tree
    // very often share their times.
    void ToLocalTime(time_t t, LocalFileTime& out);

private:
    // What statx told of one entry: as much as Next returns.
    struct Looked {
        const char* name;
        uint64_t listedInode;  // from the directory entry, for the order
        uint64_t inode;
        uint64_t size;
        uint64_t mountId;
        int64_t modified;
        dev_t device;
        mode_t mode;
        bool found;
        bool hasMountId;
    };

    // Reads the next batch of entries and looks at them.
    bool Refill();
    // Looks at the entries byInode_[from, to).
    void LookAt(size_t from, size_t to);

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;  // getdents64 records
    std::vector<Looked> batch_;       // in directory order
    std::vector<uint32_t> byInode_;   // indexes into batch_
    size_t at_ = 0;
    DosAttributes attributes_;
    unsigned statThreads_;
    time_t lastTime_ = 0;
    bool haveLast_ = false;
    LocalFileTime last_;
};
