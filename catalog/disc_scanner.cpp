#include "catalog/disc_scanner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "catalog/entry_list.h"
#include "catalog/entry_record.h"
#include "platform/dir_list.h"
#include "platform/name_order.h"
#include "platform/volume_label.h"
#include "platform/winstr.h"
#include "resources/string_table.h"

namespace {

constexpr size_t kMaxStatusText = 30;
// Directories with subdirectories keep their fd while their subtree is read,
// up to kMaxHeldFds of them: beyond that only every stride-th level keeps one
// (the stride doubles as the tree gets deeper) and the others are opened
// again from the nearest level that kept its fd. When the process runs out
// of fds, the walk keeps fewer and tries again, down to none at all.
constexpr size_t kMaxHeldFds = 64;

bool OutOfFds(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM;
}

struct Item {
    size_t record;   // offset of the NUL-terminated record in the frame's text
    size_t rawName;  // offset of the on-disk name (subdirectories only)
    ino_t inode;     // subdirectories: what a later open must find again
    dev_t device;
    bool descend;  // same mount: read its contents
};

// One directory on the walk: its sorted subdirectories and files, held until
// its subtree is written.
struct Frame {
    std::string text;
    std::vector<Item> dirs;
    std::vector<Item> files;
    size_t next = 0;
    int fd = -1;
    size_t nameOffset = 0;  // own on-disk name, in the parent's text
    size_t pathLength = 0;  // length of the path up to this directory

    const char* At(size_t offset) const { return text.data() + offset; }
    void Reset() {
        text.clear();
        dirs.clear();
        files.clear();
        next = 0;
        CloseFd();
    }
    void CloseFd() {
        if (fd >= 0) close(fd);
        fd = -1;
    }
};

// Marks the frame whose fd an open works from, so shedding fds spares it.
class BusyFrame {
public:
    BusyFrame(size_t& busy, size_t level) : busy_(busy), saved_(busy) { busy_ = level; }
    ~BusyFrame() { busy_ = saved_; }
    BusyFrame(const BusyFrame&) = delete;
    BusyFrame& operator=(const BusyFrame&) = delete;

private:
    size_t& busy_;
    size_t saved_;
};

class Walker {
public:
    Walker(EntryList& out, ScanProgress* progress) : out_(out), progress_(progress) {
        if (progress_) sorting_ = FormatResourceString(StringId::Sorting, kMaxStatusText);
    }
    ~Walker() {
        for (Frame& frame : frames_) frame.CloseFd();
    }

    // False, with errno set, when folder cannot be read or the walk could not
    // read every readable folder below it.
    bool Run(const std::string& folder, int depth);
    uint64_t FileBytes() const { return fileBytes_; }

private:
    enum class Opened { Ok, Skip, Fail };
    Opened Read(size_t level, int at, const char* name, const Item* expected);
    Opened OpenDir(int at, const char* name, const Item* expected);
    void AddEntry(Frame& frame, const DirListEntry& entry);
    bool SameMount(const DirListEntry& entry, const char* raw);
    int FrameFd(size_t level, Opened& result);
    void KeepOrClose(size_t level);
    bool ShedFds();
    void Emit(const Frame& frame, const std::vector<Item>& items) {
        for (const Item& item : items) out_.Add(std::string_view(frame.At(item.record)));
    }

    EntryList& out_;
    ScanProgress* progress_;
    std::string sorting_;
    std::deque<Frame> frames_;  // grows without moving the frames below
    DirList list_;
    std::string folder_;
    DirIdentity root_;
    // Without mount ids: the mount points of the system and the real path of
    // folder, to tell a bind mount from a plain directory.
    std::unordered_set<std::string> mountPoints_;
    std::string realFolder_;
    std::string childPath_;
    int baseDepth_ = 0;
    char depthText_[24] = "";
    std::string path_;  // folder, then the raw names down to the current directory
    std::string name_;
    size_t heldFds_ = 0;
    size_t maxHeldFds_ = kMaxHeldFds;
    size_t busy_ = SIZE_MAX;  // the frame whose fd an open works from
    size_t stride_ = 1;
    uint64_t fileBytes_ = 0;
};

bool Walker::SameMount(const DirListEntry& entry, const char* raw) {
    if (entry.Device != root_.Device) return false;
    if (entry.HasMountId && root_.HasMountId) return entry.MountId == root_.MountId;
    // A bind mount of the same file system has the same device: only the
    // mount table tells it apart.
    childPath_.assign(realFolder_);
    childPath_.append(path_, folder_.size(), std::string::npos);
    if (childPath_.empty() || childPath_.back() != '/') childPath_.push_back('/');
    childPath_.append(raw);
    return mountPoints_.count(childPath_) == 0;
}

void Walker::AddEntry(Frame& frame, const DirListEntry& entry) {
    const char* raw = entry.Name;
    if (CompareNoCaseAscii(raw, "RECYCLED") == 0) return;
    if (!entry.IsDirectory) fileBytes_ += entry.Size;
    std::string& text = frame.text;
    Item item;
    item.record = AppendEntryRecord(text, depthText_, entry.IsDirectory, StoredEntryName(raw, name_),
                                    entry.Size, entry.Modified, entry.Attributes);
    item.inode = entry.Inode;
    item.device = entry.Device;
    item.descend = entry.IsDirectory && SameMount(entry, raw);
    if (entry.IsDirectory) {
        item.rawName = text.size();
        text.append(raw);
        text.push_back(0);
        frame.dirs.push_back(item);
    } else {
        item.rawName = 0;
        frame.files.push_back(item);
    }
}

// Closes the fds kept by the frames on the walk (all but the one in use) so
// that an open can succeed, and keeps at most half as many from now on;
// false when there was nothing to give back.
bool Walker::ShedFds() {
    size_t closed = 0;
    for (size_t level = 0; level < frames_.size(); ++level) {
        Frame& frame = frames_[level];
        if (frame.fd < 0 || level == busy_) continue;
        frame.CloseFd();
        --heldFds_;
        ++closed;
    }
    maxHeldFds_ = std::min(maxHeldFds_, closed) / 2;
    return closed > 0;
}

// Opens the directory name relative to at into list_, checking that it is the
// directory that was listed (expected, when given). Skip: it cannot be read
// or is no longer what was listed, so it contributes nothing.
Walker::Opened Walker::OpenDir(int at, const char* name, const Item* expected) {
    for (;;) {
        if (list_.Open(at, name)) break;
        int error = errno;
        if (!OutOfFds(error)) return Opened::Skip;
        if (!ShedFds()) {
            errno = error;
            return Opened::Fail;
        }
    }
    if (!expected) return Opened::Ok;
    DirIdentity found;
    if (!DirIdentityOf(list_.Fd(), found) || found.Inode != expected->inode ||
        found.Device != expected->device) {
        list_.Close();
        return Opened::Skip;
    }
    return Opened::Ok;
}

// The fd of frame level, opened again from the nearest level that kept its
// own (or from the folder's path) when needed. The caller closes the result
// unless it is the frame's own fd.
int Walker::FrameFd(size_t level, Opened& result) {
    result = Opened::Ok;
    if (frames_[level].fd >= 0) return frames_[level].fd;
    size_t base = level;
    while (base > 0 && frames_[base].fd < 0) --base;
    int fd = frames_[base].fd;
    BusyFrame busy(busy_, base);
    for (;;) {
        if (fd >= 0) break;
        // Nothing kept at all: start again from the folder itself.
        fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DirIdentity found;
        if (fd >= 0 && DirIdentityOf(fd, found) && found.Inode == root_.Inode && found.Device == root_.Device)
            break;
        int error = errno;
        if (fd >= 0) {
            close(fd);
            result = Opened::Fail;  // the folder itself was replaced
            errno = ESTALE;
            return -1;
        }
        if (!OutOfFds(error) || !ShedFds()) {
            result = Opened::Fail;
            errno = error;
            return -1;
        }
    }
    for (size_t k = base + 1; k <= level; ++k) {
        const Frame& parent = frames_[k - 1];
        const Item& item = parent.dirs[parent.next - 1];
        int child =
            openat(fd, parent.At(frames_[k].nameOffset), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        int error = errno;
        DirIdentity found;
        bool same = child >= 0 && DirIdentityOf(child, found) && found.Inode == item.inode &&
                    found.Device == item.device;
        if (child < 0 && OutOfFds(error)) {
            // Try again with fewer fds held, from wherever is left; at last
            // without the one this chain started from.
            if (fd != frames_[base].fd) close(fd);
            bool freed = ShedFds();
            if (!freed && frames_[base].fd >= 0) {
                frames_[base].CloseFd();
                --heldFds_;
                maxHeldFds_ = 0;
                freed = true;
            }
            if (freed) return FrameFd(level, result);
            result = Opened::Fail;
            errno = error;
            return -1;
        }
        if (fd != frames_[base].fd) close(fd);
        if (!same) {
            if (child >= 0) close(child);
            // Out of fds with nothing left to give back fails the walk; a
            // directory that vanished or changed contributes no more.
            result = child < 0 && OutOfFds(error) ? Opened::Fail : Opened::Skip;
            errno = error;
            return -1;
        }
        fd = child;
    }
    return fd;
}

// After the first subdirectory of frame level was opened: keep its fd for
// the others only within the budget.
void Walker::KeepOrClose(size_t level) {
    Frame& frame = frames_[level];
    if (frame.fd < 0) return;
    bool keep = frame.next < frame.dirs.size() && maxHeldFds_ > 0 && level % stride_ == 0;
    if (!keep) {
        frame.CloseFd();
        --heldFds_;
        return;
    }
    while (heldFds_ > maxHeldFds_) {
        stride_ *= 2;
        for (size_t k = 0; k <= level; ++k) {
            if (frames_[k].fd >= 0 && k % stride_ != 0) {
                frames_[k].CloseFd();
                --heldFds_;
            }
        }
    }
}

Walker::Opened Walker::Read(size_t level, int at, const char* name, const Item* expected) {
    if (frames_.size() <= level) frames_.resize(level + 1);
    Frame& frame = frames_[level];
    if (frame.fd >= 0) --heldFds_;
    frame.Reset();
    if (progress_) progress_->Reading(path_, out_.Count());
    Opened opened = OpenDir(at, name, expected);
    if (opened != Opened::Ok) return opened;
    char* end = std::to_chars(depthText_, depthText_ + sizeof depthText_ - 1,
                              static_cast<int64_t>(baseDepth_) + static_cast<int64_t>(level))
                    .ptr;
    *end = 0;
    DirListEntry entry;
    while (list_.Next(entry)) {
        if (progress_) {
            progress_->ProcessPendingEvents();
            if (progress_->Cancelled()) break;
        }
        AddEntry(frame, entry);
    }
    auto ascending = [&frame](const Item& a, const Item& b) {
        return CompareNamesNoCase(frame.At(a.record), frame.At(b.record)) < 0;
    };
    if (!frame.dirs.empty()) {
        if (progress_) progress_->Status(sorting_.c_str());
        std::stable_sort(frame.dirs.begin(), frame.dirs.end(), ascending);
    }
    if (!frame.files.empty()) {
        if (progress_) progress_->Status(sorting_.c_str());
        std::stable_sort(frame.files.begin(), frame.files.end(), ascending);
    }
    // The fd stays for opening the first subdirectory; KeepOrClose decides
    // about the others.
    bool anyDescent =
        std::any_of(frame.dirs.begin(), frame.dirs.end(), [](const Item& i) { return i.descend; });
    if (anyDescent) {
        frame.fd = list_.DuplicateFd();
        if (frame.fd >= 0) ++heldFds_;
    }
    list_.Close();
    return Opened::Ok;
}

bool Walker::Run(const std::string& folder, int depth) {
    baseDepth_ = depth;
    folder_ = folder;
    path_ = folder;
    // The chosen folder itself may be reached through a link.
    int rootFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) return false;
    if (!DirIdentityOf(rootFd, root_)) {
        int error = errno;
        close(rootFd);
        errno = error;
        return false;
    }
    list_.SetAttributes(DosAttributes::ForDirectory(rootFd));
    if (!root_.HasMountId) {
        char* real = realpath(folder.c_str(), nullptr);
        if (real) {
            realFolder_ = real;
            std::free(real);
        }
        std::ifstream in("/proc/self/mountinfo");
        std::stringstream text;
        text << in.rdbuf();
        for (std::string& point : MountPointsOf(text.str())) mountPoints_.insert(std::move(point));
    }
    Opened opened = Read(0, rootFd, ".", nullptr);
    int error = errno;
    close(rootFd);
    if (opened != Opened::Ok) {
        errno = opened == Opened::Skip && error == 0 ? EACCES : error;
        return false;
    }
    size_t top = 0;
    for (;;) {
        if (progress_ && progress_->Cancelled()) break;
        Frame& frame = frames_[top];
        if (frame.next < frame.dirs.size()) {
            const Item& dir = frame.dirs[frame.next++];
            out_.Add(std::string_view(frame.At(dir.record)));
            if (!dir.descend) continue;
            Opened result;
            int fd = FrameFd(top, result);
            if (result == Opened::Fail) return false;
            if (fd < 0) continue;
            const char* raw = frame.At(dir.rawName);
            size_t pathLength = path_.size();
            if (path_.empty() || path_.back() != '/') path_.push_back('/');
            path_.append(raw);
            size_t nameOffset = dir.rawName;
            Opened child = Opened::Skip;
            {
                BusyFrame busy(busy_, top);
                child = Read(top + 1, fd, raw, &dir);
            }
            if (fd != frame.fd) close(fd);
            KeepOrClose(top);
            if (child == Opened::Fail) return false;
            if (child == Opened::Skip) {
                path_.resize(pathLength);
                continue;
            }
            ++top;
            frames_[top].nameOffset = nameOffset;
            frames_[top].pathLength = pathLength;
        } else {
            Emit(frame, frame.files);
            if (frame.fd >= 0) {
                frame.CloseFd();
                --heldFds_;
            }
            if (top == 0) break;
            path_.resize(frame.pathLength);
            --top;
        }
    }
    return true;
}

}  // namespace

bool ScanDirectory(const std::string& folder, EntryList& out, int depth, ScanProgress* progress,
                   uint64_t* fileBytes) {
    // A walk that fails adds nothing: records go straight into an empty list,
    // otherwise into one of their own first.
    EntryList own;
    EntryList& into = out.Count() == 0 ? out : own;
    bool read;
    {
        Walker walker(into, progress);
        read = walker.Run(folder, depth);
        if (fileBytes) *fileBytes = read ? walker.FileBytes() : 0;
    }
    int error = errno;
    if (!read) {
        into.Clear();
        errno = error;
        return false;
    }
    if (&into == &own)
        for (int32_t i = 0; i < own.Count(); ++i) out.Add(own.Get(i));
    return true;
}
