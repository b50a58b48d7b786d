#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// Drops the cached pages of the start of a file that is read no more, on a
// thread of its own, as the reader moves on: a file about to be replaced then
// costs nothing to free at its last close. Only clean pages are dropped, so
// nothing is lost; what is read again comes from the disc.
class PageCacheDropper {
public:
    explicit PageCacheDropper(int fd);
    ~PageCacheDropper();  // waits until everything passed is dropped
    PageCacheDropper(const PageCacheDropper&) = delete;
    PageCacheDropper& operator=(const PageCacheDropper&) = delete;

    // Bytes before end are read no more.
    void Passed(uint64_t end);

private:
    void Run();

    const int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t passed_ = 0;
    bool finished_ = false;
    std::thread thread_;
};
