#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_problem.h"

bool FileLock::Acquire(const std::string& path, std::string& problem, bool wait) {
    Release();
    busy_ = false;
    for (;;) {
        bool created = false;
        int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST) continue;  // made by someone else just now
            created = fd >= 0;
        }
        if (fd < 0) {
            problem = FileProblemText(path, SystemErrorText(errno));
            return false;
        }
        struct stat locked;
        if (fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            problem = FileProblemText(path, "not a regular file");
            ::close(fd);
            return false;
        }
        while (flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK && !wait) {
                busy_ = true;
                problem = FileProblemText(path, "in use by another program");
                if (created) unlink(path.c_str());
                ::close(fd);
                return false;
            }
            if (errno != EINTR) {
                problem = FileProblemText(path, SystemErrorText(errno));
                ::close(fd);
                return false;
            }
        }
        struct stat now;
        if (stat(path.c_str(), &now) == 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino) {
            path_ = path;
            fd_ = fd;
            created_ = created;
            return true;
        }
        // Replaced or removed while we waited: lock what the path names now.
        ::close(fd);
    }
}

void FileLock::Release() {
    if (fd_ < 0) return;
    struct stat locked, now;
    if (created_ && fstat(fd_, &locked) == 0 && locked.st_size == 0 && stat(path_.c_str(), &now) == 0 &&
        now.st_dev == locked.st_dev && now.st_ino == locked.st_ino)
        unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    created_ = false;
}
