#include "catalog/disc_scanner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "catalog/entry_list.h"
#include "catalog/folder_listing.h"
#include "catalog/mount_boundary.h"
#include "catalog/scan_prefetcher.h"
#include "platform/dir_list.h"
#include "platform/rotational_device.h"
#include "platform/spare_fds.h"
#include "resources/string_table.h"

namespace {

constexpr size_t kMaxStatusText = 30;
// Directories with subdirectories keep their fd while their subtree is read,
// up to kMaxHeldFds of them: beyond that only every stride-th level keeps one
// (the stride doubles as the tree gets deeper) and the others are opened
// again from the nearest level that kept its fd. When the process runs out
// of fds, the walk keeps fewer and tries again, down to none at all.
constexpr size_t kMaxHeldFds = 64;
// A scan starts twice as many threads as processors, up to
// kMaxStartThreads; a cold tree keeps them waiting for its directory and
// inode blocks, and the more reads are in flight the sooner it is read: it
// adds threads as reads wait, up to twice as many as processors, at least
// kMinMaxThreads and at most kMaxMaxThreads.
constexpr unsigned kMaxStartThreads = 32;
constexpr unsigned kMinMaxThreads = 64;
constexpr unsigned kMaxMaxThreads = 128;

unsigned MaxScanThreads() {
    return std::clamp(2 * std::thread::hardware_concurrency(), kMinMaxThreads, kMaxMaxThreads);
}

bool OutOfFds(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM;
}

using Item = ListingItem;

// One directory on the walk: its sorted subdirectories and files, held until
// its subtree is written.
struct Frame {
    FolderListing listing;
    size_t next = 0;
    int fd = -1;
    size_t nameOffset = 0;  // own on-disk name, in the parent's text
    size_t pathLength = 0;  // length of the path up to this directory

    const char* At(size_t offset) const { return listing.At(offset); }
    void Reset() {
        listing.Clear();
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
    Walker(EntryList& out, ScanProgress* progress, const ScanOptions& options)
        : out_(out), progress_(progress), options_(options) {
        if (progress_) sorting_ = FormatResourceString(StringId::Sorting, kMaxStatusText);
    }
    ~Walker() {
        prefetcher_.reset();
        for (Frame& frame : frames_) frame.CloseFd();
    }

    // False, with errno set, when folder cannot be read or the walk could not
    // read every readable folder below it.
    bool Run(const std::string& folder, int depth);
    uint64_t FileBytes() const { return fileBytes_; }

private:
    enum class Opened { Ok, Skip, Fail, Stopped };
    Frame& StartFrame(size_t level, bool report);
    Opened Read(size_t level, int at, const char* name, const Item* expected, uint32_t task, bool reported);
    Opened Take(size_t level, uint32_t task);
    Opened OpenDir(int at, const char* name, const Item* expected);
    void ReportSorting(const Frame& frame);
    int FrameFd(size_t level, Opened& result);
    void KeepOrClose(size_t level);
    bool ShedFds();
    void StartPrefetcher(int rootFd);
    void Emit(const Frame& frame, const std::vector<Item>& items) {
        for (const Item& item : items) out_.Add(std::string_view(frame.At(item.record)));
    }
    // Between the entries of a directory pass: false once cancelled.
    bool NextEntry() {
        if (!progress_) return true;
        progress_->ProcessPendingEvents();
        return !progress_->Cancelled();
    }

    EntryList& out_;
    ScanProgress* progress_;
    ScanOptions options_;
    unsigned threads_ = 1;  // chosen for the folder's device
    std::string sorting_;
    std::deque<Frame> frames_;  // grows without moving the frames below
    DirList list_;
    std::string folder_;
    MountBoundary mounts_;
    DosAttributes attributes_;
    std::unique_ptr<ScanPrefetcher> prefetcher_;
    std::function<bool()> nextEntry_ = [this] { return NextEntry(); };
    std::function<bool()> waiting_ = [this] {
        if (!progress_) return true;
        progress_->Waiting();
        return !progress_->Cancelled();
    };
    int baseDepth_ = 0;
    std::string path_;  // folder, then the raw names down to the current directory
    size_t heldFds_ = 0;
    size_t maxHeldFds_ = kMaxHeldFds;
    size_t busy_ = SIZE_MAX;  // the frame whose fd an open works from
    size_t stride_ = 1;
    uint64_t fileBytes_ = 0;
};

// Closes the fds kept by the frames on the walk (all but the one in use) so
// that an open can succeed, and keeps at most half as many from now on;
// false when there was nothing to give back.
bool Walker::ShedFds() {
    // The threads reading ahead give theirs back first; the walk then reads
    // every directory itself.
    if (prefetcher_ && prefetcher_->Running()) {
        prefetcher_->Stop();
        return true;
    }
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
        if (fd >= 0 && DirIdentityOf(fd, found) && found.Inode == mounts_.Root().Inode &&
            found.Device == mounts_.Root().Device)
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
        const Item& item = parent.listing.dirs[parent.next - 1];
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
    bool keep = frame.next < frame.listing.dirs.size() && maxHeldFds_ > 0 && level % stride_ == 0;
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

Frame& Walker::StartFrame(size_t level, bool report) {
    if (frames_.size() <= level) frames_.resize(level + 1);
    Frame& frame = frames_[level];
    if (frame.fd >= 0) --heldFds_;
    frame.Reset();
    if (report && progress_) progress_->Reading(path_, out_.Count());
    return frame;
}

void Walker::ReportSorting(const Frame& frame) {
    if (!progress_) return;
    if (!frame.listing.dirs.empty()) progress_->Status(sorting_.c_str());
    if (!frame.listing.files.empty()) progress_->Status(sorting_.c_str());
}

// Reads the directory name relative to at into frame level on this thread;
// task is the read ahead it stands in for (kNoTask for none).
Walker::Opened Walker::Read(size_t level, int at, const char* name, const Item* expected, uint32_t task,
                            bool reported) {
    Frame& frame = StartFrame(level, !reported);
    Opened opened = OpenDir(at, name, expected);
    if (opened != Opened::Ok) return opened;
    char depthText[24];
    FormatDepthText(static_cast<int64_t>(baseDepth_) + static_cast<int64_t>(level), depthText);
    bool whole = frame.listing.Fill(list_, mounts_, path_, depthText, nextEntry_);
    fileBytes_ += frame.listing.fileBytes;
    ReportSorting(frame);
    frame.listing.Sort();
    // The fd stays for opening the first subdirectory; KeepOrClose decides
    // about the others.
    if (frame.listing.AnyDescent()) {
        frame.fd = list_.DuplicateFd();
        if (frame.fd >= 0) ++heldFds_;
    }
    list_.Close();
    if (whole && prefetcher_) prefetcher_->Queue(frame.listing, path_, level, task);
    return Opened::Ok;
}

// Frame level from the read ahead task: Skip when it contributes nothing,
// Fail when the walk must read it itself.
Walker::Opened Walker::Take(size_t level, uint32_t task) {
    Frame& frame = StartFrame(level, true);
    switch (prefetcher_->Take(task, frame.listing, nextEntry_, waiting_)) {
        case ScanPrefetcher::Outcome::Ready:
            // Its entries were read elsewhere: they are reported now.
            for (int32_t i = 0; i < frame.listing.passes; ++i)
                if (!NextEntry()) return Opened::Stopped;
            break;
        case ScanPrefetcher::Outcome::ReadHere:
            break;
        case ScanPrefetcher::Outcome::Skip:
            return Opened::Skip;
        case ScanPrefetcher::Outcome::Unread:
            return Opened::Fail;
        case ScanPrefetcher::Outcome::Stopped:
            return Opened::Stopped;
    }
    fileBytes_ += frame.listing.fileBytes;
    ReportSorting(frame);
    return Opened::Ok;
}

void Walker::StartPrefetcher(int rootFd) {
    unsigned threads = threads_;
    // Each thread holds an fd and the directories kept for it more: with few
    // to spare the walk reads alone.
    long spare = SpareFds();
    if (threads <= 1 || !frames_[0].listing.AnyDescent() || spare < 4 * static_cast<long>(threads) + 8)
        return;
    // A scan that chose its threads itself adds more while reads wait.
    unsigned maxThreads = threads;
    if (options_.threads == 0)
        maxThreads = static_cast<unsigned>(std::clamp<long>((spare - 8) / 4, threads, MaxScanThreads()));
    prefetcher_ = std::make_unique<ScanPrefetcher>(folder_, rootFd, mounts_, attributes_, baseDepth_, threads,
                                                   maxThreads);
    prefetcher_->Queue(frames_[0].listing, path_, 0, ListingItem::kNoTask);
}

bool Walker::Run(const std::string& folder, int depth) {
    baseDepth_ = depth;
    folder_ = folder;
    path_ = folder;
    // The chosen folder itself may be reached through a link.
    int rootFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) return false;
    if (!mounts_.Open(folder, rootFd, options_.mountIds)) {
        int error = errno;
        close(rootFd);
        errno = error;
        return false;
    }
    threads_ = options_.threads;
    if (threads_ == 0) threads_ = IsRotationalDevice(mounts_.Root().Device) ? 1 : DefaultScanThreads();
    attributes_ = DosAttributes::ForDirectory(rootFd);
    list_.SetAttributes(attributes_);
    list_.SetStatThreads(threads_);
    Opened opened = Read(0, rootFd, ".", nullptr, ListingItem::kNoTask, false);
    int error = errno;
    if (opened == Opened::Ok) StartPrefetcher(rootFd);
    close(rootFd);
    if (opened != Opened::Ok) {
        errno = opened == Opened::Skip && error == 0 ? EACCES : error;
        return false;
    }
    size_t top = 0;
    for (;;) {
        if (progress_ && progress_->Cancelled()) break;
        Frame& frame = frames_[top];
        if (frame.next < frame.listing.dirs.size()) {
            const Item& dir = frame.listing.dirs[frame.next++];
            out_.Add(std::string_view(frame.At(dir.record)));
            if (!dir.descend) continue;
            const char* raw = frame.At(dir.rawName);
            size_t pathLength = path_.size();
            if (path_.empty() || path_.back() != '/') path_.push_back('/');
            path_.append(raw);
            Opened child = Opened::Fail;
            bool reported = false;
            if (prefetcher_ && dir.task != ListingItem::kNoTask) {
                child = Take(top + 1, dir.task);
                reported = true;
            }
            if (child == Opened::Stopped) break;
            if (child == Opened::Fail) {
                // Not read ahead: read here, from the nearest fd kept.
                Opened result;
                int fd = FrameFd(top, result);
                if (result == Opened::Fail) return false;
                if (fd < 0) {
                    path_.resize(pathLength);
                    continue;
                }
                {
                    BusyFrame busy(busy_, top);
                    child = Read(top + 1, fd, raw, &dir, dir.task, reported);
                }
                if (fd != frame.fd) close(fd);
                KeepOrClose(top);
                if (child == Opened::Fail) return false;
            }
            if (child == Opened::Skip) {
                path_.resize(pathLength);
                continue;
            }
            ++top;
            frames_[top].nameOffset = dir.rawName;
            frames_[top].pathLength = pathLength;
        } else {
            Emit(frame, frame.listing.files);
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

unsigned DefaultScanThreads() {
    return std::clamp(2 * std::thread::hardware_concurrency(), 2u, kMaxStartThreads);
}

bool ScanDirectory(const std::string& folder, EntryList& out, int depth, ScanProgress* progress,
                   uint64_t* fileBytes, const ScanOptions& options) {
    // A walk that fails adds nothing: records go straight into an empty list,
    // otherwise into one of their own first.
    EntryList own;
    EntryList& into = out.Count() == 0 ? out : own;
    bool read;
    {
        Walker walker(into, progress, options);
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
