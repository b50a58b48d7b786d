#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_problem.h"

namespace {

FileIdentity IdentityOfStat(const struct stat& st) {
    FileIdentity id;
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modified = st.st_mtim;
    return id;
}

}  // namespace

bool FileIdentity::operator==(const FileIdentity& other) const {
    if (exists != other.exists) return false;
    return !exists ||
           (device == other.device && inode == other.inode && size == other.size &&
            modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec);
}

FileIdentity IdentityOf(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return FileIdentity{};
    return IdentityOfStat(st);
}

bool SameFile(const std::string& a, const std::string& b) {
    const FileIdentity first = IdentityOf(a), second = IdentityOf(b);
    if (first.exists && second.exists) return first.device == second.device && first.inode == second.inode;
    return a == b;
}

int OpenRegularFile(const std::string& path, std::string& problem, FileIdentity* identity) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = FileProblemText(path, SystemErrorText(errno));
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        problem = FileProblemText(path, SystemErrorText(errno));
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = FileProblemText(path, "not a regular file");
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never block; the flag only kept the open from waiting.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (identity) *identity = IdentityOfStat(st);
    return fd;
}

bool ReadRegularFile(const std::string& path, size_t limit, std::string& content, std::string& problem,
                     FileIdentity* identity) {
    FileIdentity id;
    int fd = OpenRegularFile(path, problem, &id);
    if (fd < 0) return false;
    if (static_cast<unsigned long long>(id.size) > limit) {
        problem = FileProblemText(path, SystemErrorText(EFBIG));
        ::close(fd);
        return false;
    }
    // A file that grows while it is read is taken as it was when opened.
    content.resize(static_cast<size_t>(id.size));
    size_t used = 0;
    while (used < content.size()) {
        ssize_t n = ::read(fd, &content[used], content.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = FileProblemText(path, SystemErrorText(errno));
            ::close(fd);
            content.clear();
            return false;
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    content.resize(used);
    if (identity) *identity = id;
    return true;
}

int ReadFullyAt(int fd, char* to, size_t size, unsigned long long offset) {
    for (size_t at = 0; at < size;) {
        const ssize_t n = ::pread(fd, to + at, size - at, static_cast<off_t>(offset + at));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENODATA;
        at += static_cast<size_t>(n);
    }
    return 0;
}
