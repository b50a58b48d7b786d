#pragma once

#include <string>

// An exclusive lock on a file that is saved by replacing it. Once the lock is
// held the path is checked to still name the locked file; when a save
// replaced it meanwhile, the new file is locked instead. A missing file is
// made (empty) so there is something to lock; Release removes it again
// unless Keep was called. The lock is advisory: it keeps out whoever takes
// it too, from this process's Acquire until its Release.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits for the lock (or, with wait false, gives up at once when another
    // holds it: Busy()). False with problem ("path: reason") when the file
    // cannot be opened or made, or is no regular file.
    bool Acquire(const std::string& path, std::string& problem, bool wait = true);
    bool Held() const { return fd_ >= 0; }
    // The last Acquire gave up because another holds the lock.
    bool Busy() const { return busy_; }
    // The file did not exist before Acquire.
    bool Created() const { return created_; }
    // A file made by Acquire stays after Release.
    void Keep() { created_ = false; }
    void Release();

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool busy_ = false;
};
