#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <queue>

#include "catalog/folder_listing.h"
#include "platform/dos_attributes.h"

class DirList;
class MountBoundary;

// Reads the directories of a scan ahead of its walk, on threads of its own.
// Every directory read (here or by the walk) queues its subdirectories as
// tasks; the threads take them in the walk's order (pre-order), so the
// listings the walk asks for next are mostly read already. Each thread holds
// at most one fd at a time, and the listings read but not yet taken stay
// within a memory bound.
class ScanPrefetcher {
public:
    enum class Outcome {
        Ready,     // read on a thread: its passes have not been reported
        ReadHere,  // read by Take itself, reporting through keepGoing
        Skip,      // cannot be read, or no longer what was listed: contributes nothing
        Unread,    // not read (out of fds, a path too long, stopped): the walk reads it its own way
        Stopped,   // the walk was cancelled while waiting
    };

    // folderFd is the scanned folder's (duplicated, so the caller keeps its
    // own); folder is its path, mounts and attributes those of the walk,
    // which outlive the prefetcher. Starts threads threads at once, which
    // also share out the entries of a large directory, and one more, up to
    // maxThreads, for each read that had to wait while most reads do (a cold
    // disk).
    ScanPrefetcher(const std::string& folder, int folderFd, const MountBoundary& mounts,
                   DosAttributes attributes, int baseDepth, unsigned threads, unsigned maxThreads);
    ~ScanPrefetcher();
    ScanPrefetcher(const ScanPrefetcher&) = delete;
    ScanPrefetcher& operator=(const ScanPrefetcher&) = delete;

    // Queues the subdirectories to descend into of listing, the directory at
    // path on level (folder is level 0), read as task parent (kNoTask for the
    // folder itself), and sets their ListingItem::task.
    void Queue(FolderListing& listing, const std::string& path, size_t level, uint32_t parent);

    // The listing of task into out. Waits for a thread that reads it, calling
    // waiting (which says whether to go on) about every 20 ms, and reads it
    // here when no thread has started it, asking keepGoing before each entry.
    Outcome Take(uint32_t task, FolderListing& out, const std::function<bool()>& keepGoing,
                 const std::function<bool()>& waiting);

    // Ends the threads and closes their fds; tasks not read by then are
    // Unread. Safe to call more than once.
    void Stop();
    bool Running() const { return !stopped_; }

private:
    // A directory's fd kept for opening its subdirectories, closed by the
    // last of them to be opened. Counted by hand: a sanitizer's check of a
    // polymorphic control block needs an fd, which may have run out.
    class DirHandle {
    public:
        DirHandle(int fd, std::atomic<int>& held) : fd_(fd), held_(held) { ++held_; }
        DirHandle(const DirHandle&) = delete;
        DirHandle& operator=(const DirHandle&) = delete;
        int Fd() const { return fd_; }
        void Acquire() { users_.fetch_add(1, std::memory_order_relaxed); }
        // One user fewer; the last one closes the fd and deletes the handle.
        void Release();

    private:
        ~DirHandle();
        int fd_;
        std::atomic<int>& held_;
        std::atomic<int> users_{1};
    };
    enum class State { Pending, Running, Done, Skip, Unread, Cut, Taken };  // Cut: stopped mid-read
    struct Task {
        std::string path;
        size_t nameOffset = 0;        // of the last name in path
        std::string key;              // pre-order position: 4 bytes per level
        DirHandle* parent = nullptr;  // to open it from, when kept (one use)
        DirHandle* own = nullptr;     // for its subdirectories, until queued (one use)
        ino_t inode = 0;
        dev_t device = 0;
        size_t level = 0;
        State state = State::Pending;
        FolderListing listing;
    };
    struct LaterInWalk {
        const std::deque<Task>* tasks;
        bool operator()(uint32_t a, uint32_t b) const { return (*tasks)[a].key > (*tasks)[b].key; }
    };

    void Work();
    State Read(Task& task, DirList& list, const std::function<bool()>& keepGoing);
    // Returns how many tasks it queued.
    size_t QueueLocked(FolderListing& listing, const std::string& path, size_t level, const std::string& key,
                       DirHandle* handle);
    // Queues the subdirectories of task, which was read, and gives up its handle.
    size_t QueueReadLocked(Task& task);
    void Wake(size_t tasks);
    // One thread more, within maxThreads_; with the lock held.
    void GrowLocked();

    std::string folder_;
    int folderFd_ = -1;
    std::atomic<int> heldFds_{0};  // by DirHandles
    DirHandle* folderHandle_ = nullptr;
    const MountBoundary& mounts_;
    DosAttributes attributes_;
    int baseDepth_;
    unsigned statThreads_;  // for one directory's entries

    std::mutex mutex_;
    std::condition_variable work_;  // threads: a task queued, room for listings, or stop
    std::condition_variable done_;  // the walk: a task finished
    std::deque<Task> tasks_;        // grows without moving the tasks in it
    std::priority_queue<uint32_t, std::vector<uint32_t>, LaterInWalk> queue_;
    size_t readyBytes_ = 0;  // listings read and not yet taken
    std::atomic<bool> stop_{false};
    bool stopped_ = false;
    std::vector<std::thread> threads_;  // grows under the lock until stopped
    size_t maxThreads_;
    size_t reads_ = 0;  // by the threads, and how many of them waited
    size_t waits_ = 0;
    std::atomic<size_t> started_{0};  // threads_.size(), for Wake
};
