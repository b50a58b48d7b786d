#include "platform/page_cache_dropper.h"

#include <fcntl.h>

namespace {

constexpr uint64_t kPage = 4096;

}  // namespace

PageCacheDropper::PageCacheDropper(int fd) : fd_(fd), thread_(&PageCacheDropper::Run, this) {}

PageCacheDropper::~PageCacheDropper() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void PageCacheDropper::Passed(uint64_t end) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (end <= passed_) return;
        passed_ = end;
    }
    changed_.notify_all();
}

void PageCacheDropper::Run() {
    uint64_t dropped = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return finished_ || passed_ > dropped; });
        const uint64_t to = passed_;
        const bool last = finished_;
        lock.unlock();
        // From the page the last range ended in, which it kept.
        const uint64_t from = dropped & ~uint64_t(kPage - 1);
        if (to > from)
            posix_fadvise(fd_, static_cast<off_t>(from), static_cast<off_t>(to - from), POSIX_FADV_DONTNEED);
        dropped = to;
        lock.lock();
        if (last && passed_ <= dropped) return;
    }
}
