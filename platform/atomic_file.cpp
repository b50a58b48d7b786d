#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "platform/file_problem.h"
#include "platform/recovery_store.h"

namespace {
const size_t kBufferSize = 1 << 20;
const char kTemporarySuffix[] = ".tmp";

// The file a path finally names: a symbolic link is followed (also to a target
// that does not exist yet), so the rename replaces the target and not the link.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) break;
        std::string next(target.data(), static_cast<size_t>(n));
        size_t slash = path.rfind('/');
        if (next[0] != '/' && slash != std::string::npos) next.insert(0, path, 0, slash + 1);
        path = next;
    }
    return path;
}

// A temporary name of our own: prefix, the process id, a random part. Short,
// so that it fits wherever the target's name fits.
std::string TemporaryName() {
    std::random_device random;
    char name[64];
    std::snprintf(name, sizeof name, "%s%ld-%08lx%s", AtomicFileWriter::kTemporaryPrefix,
                  static_cast<long>(getpid()), static_cast<unsigned long>(random()), kTemporarySuffix);
    return name;
}

// The process id inside one of our temporary names, or 0 for any other name.
long OwnerOfTemporary(const char* name) {
    const size_t prefix = std::strlen(AtomicFileWriter::kTemporaryPrefix);
    const size_t length = std::strlen(name);
    if (length <= prefix + std::strlen(kTemporarySuffix) ||
        std::strncmp(name, AtomicFileWriter::kTemporaryPrefix, prefix) != 0 ||
        std::strcmp(name + length - std::strlen(kTemporarySuffix), kTemporarySuffix) != 0)
        return 0;
    char* end = nullptr;
    long pid = std::strtol(name + prefix, &end, 10);
    return end && *end == '-' && pid > 0 ? pid : 0;
}

// Removes our temporary files whose process has ended (killed during a save).
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const struct dirent* entry = readdir(dir)) {
        long pid = OwnerOfTemporary(entry->d_name);
        if (pid == 0 || pid == getpid()) continue;
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

bool WriteAll(int fd, const char* data, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() {
    Abort();
}

bool AtomicFileWriter::Fail(int error) {
    return Fail(SystemErrorText(error).c_str());
}

bool AtomicFileWriter::Fail(const char* reason) {
    if (!failed_) problem_ = FileProblemText(shownPath_, reason);
    failed_ = true;
    return false;
}

bool AtomicFileWriter::Open(const std::string& path) {
    Abort();
    shownPath_ = path;
    path_ = FollowLinks(path);
    failed_ = false;
    problem_.clear();
    inPlace_ = false;
    written_ = 0;
    size_t slash = path_.rfind('/');
    folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    if (name_.empty()) return Fail(EISDIR);

    struct stat st;
    const bool exists = stat(path_.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return Fail(errno);
    if (exists) {
        if (!S_ISREG(st.st_mode))
            return Fail(S_ISDIR(st.st_mode) ? SystemErrorText(EISDIR).c_str() : "not a regular file");
        // Write-protected: not even root replaces it.
        if (faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0) return Fail(errno);
        if ((st.st_mode & 0222) == 0) return Fail(EACCES);
    }
    folderFd_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) return Fail(errno);
    // Another name of the same file would keep the old content.
    if (exists && st.st_nlink > 1) {
        inPlace_ = true;
    } else if (!OpenTemporary(exists ? &st : nullptr)) {
        if (failed_) return false;
        // No file may be made here (or none that keeps the owner): rewrite in place.
        if (!exists) return Fail(errno);
        inPlace_ = true;
    }
    buffer_.reserve(kBufferSize);
    return true;
}

// False with errno set (and failed_ clear) when no temporary file that can
// stand in for the target can be made here.
bool AtomicFileWriter::OpenTemporary(const struct stat* existing) {
    // An anonymous file is named through /proc, or (with the privilege) by
    // its descriptor alone.
    static const bool canName = access("/proc/self/fd", F_OK) == 0 || geteuid() == 0;
    fd_ = canName ? openat(folderFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666) : -1;
    if (!canName) errno = EOPNOTSUPP;
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)) {
        // No anonymous files on this file system: a named one of our own.
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            tempName_ = TemporaryName();
            fd_ = openat(folderFd_, tempName_.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) tempName_.clear();
    }
    if (fd_ < 0) return false;
    RemoveStaleTemporaries(folder_);
    mode_t mode = 0;
    if (existing) {
        struct stat made;
        if (fstat(fd_, &made) != 0) return Fail(errno);
        if ((made.st_uid != existing->st_uid || made.st_gid != existing->st_gid) &&
            fchown(fd_, existing->st_uid, existing->st_gid) != 0) {
            const int error = errno;
            DropTemporary();
            errno = error;
            return false;
        }
        mode = existing->st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd_, mode) != 0) return Fail(errno);
    return true;
}

bool AtomicFileWriter::Flush() {
    if (failed_) return false;
    if (buffer_.empty()) return true;
    if (!WriteAll(fd_, buffer_.data(), buffer_.size(), written_)) return Fail(errno);
    // Start writeback at once so that the fsync in Commit has little left to wait for.
    sync_file_range(fd_, written_, static_cast<off_t>(buffer_.size()), SYNC_FILE_RANGE_WRITE);
    written_ += static_cast<off_t>(buffer_.size());
    buffer_.clear();
    return true;
}

bool AtomicFileWriter::Write(const char* data, size_t size) {
    if (folderFd_ < 0 || failed_) return false;
    // In place, nothing touches the file before Commit.
    if (inPlace_) {
        buffer_.append(data, size);
        return true;
    }
    if (buffer_.size() + size > kBufferSize && !Flush()) return false;
    if (size < kBufferSize) {
        buffer_.append(data, size);
        return true;
    }
    if (!WriteAll(fd_, data, size, written_)) return Fail(errno);
    written_ += static_cast<off_t>(size);
    return true;
}

bool AtomicFileWriter::CopyFrom(int fd, uint64_t offset, uint64_t length) {
    if (folderFd_ < 0 || failed_) return false;
    if (inPlace_ || !Flush()) return !failed_ && TextSink::CopyFrom(fd, offset, length);
    loff_t from = static_cast<loff_t>(offset);
    loff_t to = static_cast<loff_t>(written_);
    while (length > 0) {
        ssize_t n = copy_file_range(fd, &from, fd_, &to, static_cast<size_t>(length), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // no kernel copy here (or the source ended): the rest by hand
        length -= static_cast<uint64_t>(n);
    }
    sync_file_range(fd_, written_, to - written_, SYNC_FILE_RANGE_WRITE);
    written_ = to;
    return length == 0 || TextSink::CopyFrom(fd, static_cast<uint64_t>(from), length);
}

bool AtomicFileWriter::CommitReplace() {
    if (!Flush()) return false;
    if (fsync(fd_) != 0) return Fail(errno);
    if (tempName_.empty()) {
        // Give the anonymous file a name just long enough to rename it.
        std::string name = TemporaryName();
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
        if (linkat(AT_FDCWD, self, folderFd_, name.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
            linkat(fd_, "", folderFd_, name.c_str(), AT_EMPTY_PATH) != 0)
            return Fail(errno);
        tempName_ = name;
    }
    if (::close(fd_) != 0) {
        fd_ = -1;
        return Fail(errno);
    }
    fd_ = -1;
    if (renameat(folderFd_, tempName_.c_str(), folderFd_, name_.c_str()) != 0) return Fail(errno);
    tempName_.clear();
    return true;
}

bool AtomicFileWriter::CommitInPlace() {
    int fd = openat(folderFd_, name_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Fail(errno);
    struct stat st;
    bool ok = fstat(fd, &st) == 0 || Fail(errno);
    if (ok && !S_ISREG(st.st_mode)) ok = Fail("not a regular file");
    // The whole new content is kept elsewhere before the first byte of the
    // file changes: a save cut off from here on leaves a complete copy that
    // the next start offers to restore.
    RecoveryStore::Copy copy;
    std::string problem;
    bool kept = false;
    if (ok) {
        kept = RecoveryStore::Keep(RecoveryStore::Reason::InPlaceSave, path_, buffer_.data(), buffer_.size(),
                                   copy, problem);
        if (!kept) {
            ok = false;
            if (!failed_) problem_ = shownPath_ + ": no complete copy could be kept first (" + problem + ")";
            failed_ = true;
        }
    }
    // Reserve the room first, so that a full disc leaves the old content whole.
    if (ok && static_cast<off_t>(buffer_.size()) > st.st_size) {
        int error = posix_fallocate(fd, 0, static_cast<off_t>(buffer_.size()));
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) ok = Fail(error);
    }
    const bool touched = ok;
    if (ok && !WriteAll(fd, buffer_.data(), buffer_.size(), 0)) ok = Fail(errno);
    if (ok && ftruncate(fd, static_cast<off_t>(buffer_.size())) != 0) ok = Fail(errno);
    if (ok && fsync(fd) != 0) ok = Fail(errno);
    if (::close(fd) != 0 && ok) ok = Fail(errno);
    // A failure once the file was touched keeps the copy for the next start.
    if (kept && (ok || !touched)) RecoveryStore::Drop(copy);
    return ok;
}

bool AtomicFileWriter::Commit() {
    if (folderFd_ < 0 || failed_) {
        Abort();
        return false;
    }
    bool ok = inPlace_ ? CommitInPlace() : CommitReplace();
    Abort();
    return ok;
}

void AtomicFileWriter::DropTemporary() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempName_.empty()) {
        unlinkat(folderFd_, tempName_.c_str(), 0);
        tempName_.clear();
    }
}

void AtomicFileWriter::Abort() {
    DropTemporary();
    if (folderFd_ >= 0) {
        ::close(folderFd_);
        folderFd_ = -1;
    }
    buffer_.clear();
    buffer_.shrink_to_fit();
}

bool WriteFileAtomically(const std::string& path, const char* data, size_t size, std::string* problem) {
    AtomicFileWriter writer;
    bool ok = writer.Open(path) && writer.Write(data, size) && writer.Commit();
    if (!ok && problem) *problem = writer.Problem();
    return ok;
}
