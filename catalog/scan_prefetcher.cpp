#include "catalog/scan_prefetcher.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "catalog/mount_boundary.h"
#include "platform/dir_list.h"

namespace {

// Listings read ahead and not yet taken may hold this much; the threads wait
// beyond it, so a huge tree is never held twice.
constexpr size_t kMaxReadyBytes = size_t{64} << 20;

constexpr auto kWaitSlice = std::chrono::milliseconds(20);

// Threads are added only after this many reads, while most of them waited.
constexpr size_t kReadsBeforeGrowing = 16;

// Directory fds kept for opening subdirectories from; beyond this many a
// subdirectory is opened by its path from the folder.
constexpr int kMaxHeldFds = 64;

// The times this thread gave up the processor to wait (for a block of the
// disk, mostly); -1 when unknown.
long VoluntarySwitches() {
    struct rusage usage;
    return getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_nvcsw : -1;
}

void AppendIndex(std::string& key, size_t index) {
    for (int shift = 24; shift >= 0; shift -= 8) key.push_back(static_cast<char>((index >> shift) & 0xFF));
}

}  // namespace

ScanPrefetcher::ScanPrefetcher(const std::string& folder, int folderFd, const MountBoundary& mounts,
                               DosAttributes attributes, int baseDepth, unsigned threads, unsigned maxThreads)
    : folder_(folder),
      folderFd_(fcntl(folderFd, F_DUPFD_CLOEXEC, 0)),
      mounts_(mounts),
      attributes_(attributes),
      baseDepth_(baseDepth),
      statThreads_(threads),
      queue_(LaterInWalk{&tasks_}),
      maxThreads_(std::max(threads, maxThreads)) {
    if (folderFd_ < 0) {
        stopped_ = true;
        stop_ = true;
        return;
    }
    folderHandle_ = new DirHandle(folderFd_, heldFds_);
    std::lock_guard<std::mutex> lock(mutex_);
    for (unsigned i = 0; i < threads; ++i) GrowLocked();
}

void ScanPrefetcher::GrowLocked() {
    if (stop_ || threads_.size() >= maxThreads_) return;
    try {
        threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        maxThreads_ = threads_.size();  // no more to be had
    }
    started_.store(threads_.size(), std::memory_order_relaxed);
}

ScanPrefetcher::DirHandle::~DirHandle() {
    close(fd_);
    --held_;
}

void ScanPrefetcher::DirHandle::Release() {
    if (users_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

ScanPrefetcher::~ScanPrefetcher() {
    Stop();
}

void ScanPrefetcher::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_ && threads_.empty()) return;
        stop_ = true;
        stopped_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    for (Task& task : tasks_) {
        for (DirHandle** handle : {&task.parent, &task.own}) {
            if (*handle) (*handle)->Release();
            *handle = nullptr;
        }
    }
    if (folderHandle_) folderHandle_->Release();
    folderHandle_ = nullptr;
    folderFd_ = -1;
}

void ScanPrefetcher::Queue(FolderListing& listing, const std::string& path, size_t level, uint32_t parent) {
    size_t queued;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_) return;
        std::string key = parent == ListingItem::kNoTask ? std::string() : tasks_[parent].key;
        queued =
            QueueLocked(listing, path, level, key, parent == ListingItem::kNoTask ? folderHandle_ : nullptr);
    }
    Wake(queued);
}

void ScanPrefetcher::Wake(size_t tasks) {
    if (tasks >= started_.load(std::memory_order_relaxed)) {
        work_.notify_all();
        return;
    }
    for (size_t i = 0; i < tasks; ++i) work_.notify_one();
}

size_t ScanPrefetcher::QueueLocked(FolderListing& listing, const std::string& path, size_t level,
                                   const std::string& key, DirHandle* handle) {
    size_t queued = 0;
    for (size_t i = 0; i < listing.dirs.size(); ++i) {
        ListingItem& item = listing.dirs[i];
        if (!item.descend) continue;
        item.task = static_cast<uint32_t>(tasks_.size());
        Task& task = tasks_.emplace_back();
        task.path = path;
        if (task.path.empty() || task.path.back() != '/') task.path.push_back('/');
        task.nameOffset = task.path.size();
        task.path.append(listing.At(item.rawName));
        if (handle) handle->Acquire();
        task.parent = handle;
        task.key = key;
        AppendIndex(task.key, i);
        task.inode = item.inode;
        task.device = item.device;
        task.level = level + 1;
        queue_.push(item.task);
        ++queued;
    }
    return queued;
}

size_t ScanPrefetcher::QueueReadLocked(Task& task) {
    size_t queued = QueueLocked(task.listing, task.path, task.level, task.key, task.own);
    if (task.own) task.own->Release();
    task.own = nullptr;
    return queued;
}

ScanPrefetcher::State ScanPrefetcher::Read(Task& task, DirList& list,
                                           const std::function<bool()>& keepGoing) {
    int at = folderFd_;
    const char* name = task.path.c_str() + folder_.size();
    while (*name == '/') ++name;
    if (task.parent) {
        at = task.parent->Fd();
        name = task.path.c_str() + task.nameOffset;
    }
    bool opened = list.Open(at, name);
    if (task.parent) task.parent->Release();
    task.parent = nullptr;
    if (!opened) return errno == EACCES || errno == EPERM ? State::Skip : State::Unread;
    DirIdentity found;
    if (!DirIdentityOf(list.Fd(), found) || found.Inode != task.inode || found.Device != task.device) {
        list.Close();
        return State::Unread;
    }
    char depthText[24];
    FormatDepthText(static_cast<int64_t>(baseDepth_) + static_cast<int64_t>(task.level), depthText);
    bool whole = task.listing.Fill(list, mounts_, task.path, depthText, keepGoing);
    if (whole && task.listing.AnyDescent() && heldFds_ < kMaxHeldFds)
        task.own = new DirHandle(list.ReleaseFd(), heldFds_);
    list.Close();
    if (!whole) return State::Cut;
    task.listing.Sort();
    return State::Done;
}

void ScanPrefetcher::Work() {
    DirList list(attributes_, statThreads_);
    auto keepGoing = [this] { return !stop_.load(std::memory_order_relaxed); };
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stop_ || (!queue_.empty() && readyBytes_ < kMaxReadyBytes); });
        if (stop_) return;
        uint32_t id = queue_.top();
        queue_.pop();
        Task& task = tasks_[id];
        if (task.state != State::Pending) continue;
        task.state = State::Running;
        lock.unlock();
        long switches = VoluntarySwitches();
        State state = Read(task, list, keepGoing);
        bool waited = switches >= 0 && VoluntarySwitches() > switches;
        lock.lock();
        ++reads_;
        if (waited) ++waits_;
        // A warm tree makes a read wait now and then, a cold one nearly always.
        if (waited && reads_ >= kReadsBeforeGrowing && waits_ * 2 > reads_) GrowLocked();
        task.state = state;
        if (state == State::Done) {
            readyBytes_ += task.listing.Bytes();
            // This thread takes one of them itself.
            size_t queued = QueueReadLocked(task);
            if (queued > 1) Wake(queued - 1);
        }
        done_.notify_one();
    }
}

ScanPrefetcher::Outcome ScanPrefetcher::Take(uint32_t id, FolderListing& out,
                                             const std::function<bool()>& keepGoing,
                                             const std::function<bool()>& waiting) {
    std::unique_lock<std::mutex> lock(mutex_);
    Task& task = tasks_[id];
    while (task.state == State::Running) {
        if (done_.wait_for(lock, kWaitSlice) == std::cv_status::timeout) {
            lock.unlock();
            bool goOn = waiting();
            lock.lock();
            if (!goOn) return Outcome::Stopped;
        }
    }
    State state = task.state;
    task.state = State::Taken;
    switch (state) {
        case State::Done: {
            bool wasFull = readyBytes_ >= kMaxReadyBytes;
            readyBytes_ -= task.listing.Bytes();
            out = std::move(task.listing);
            task.listing = FolderListing();
            std::string().swap(task.path);
            lock.unlock();
            if (wasFull) work_.notify_all();
            return Outcome::Ready;
        }
        case State::Pending: {
            if (stopped_) return Outcome::Unread;
            lock.unlock();
            DirList list(attributes_, statThreads_);
            State read = Read(task, list, keepGoing);
            lock.lock();
            if (read == State::Skip) return Outcome::Skip;
            if (read == State::Cut) return Outcome::Stopped;
            if (read != State::Done) return Outcome::Unread;
            size_t queued = QueueReadLocked(task);
            out = std::move(task.listing);
            task.listing = FolderListing();
            std::string().swap(task.path);
            lock.unlock();
            Wake(queued);
            return Outcome::ReadHere;
        }
        case State::Skip:
            return Outcome::Skip;
        default:
            return Outcome::Unread;
    }
}
