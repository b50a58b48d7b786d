#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const size_t kBufferSize = 1 << 20;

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
}  // namespace

AtomicFileWriter::~AtomicFileWriter() {
    Abort();
}

bool AtomicFileWriter::Open(const std::string& path) {
    Abort();
    path_ = FollowLinks(path);
    failed_ = false;
    written_ = 0;
    std::vector<char> name(path_.begin(), path_.end());
    const char suffix[] = ".tmp-XXXXXX";
    name.insert(name.end(), suffix, suffix + sizeof suffix);
    fd_ = mkstemp(name.data());
    if (fd_ < 0) {
        failed_ = true;
        return false;
    }
    tempPath_ = name.data();
    struct stat st;
    mode_t mode = 0;
    if (stat(path_.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd_, mode);
    buffer_.reserve(kBufferSize);
    return true;
}

bool AtomicFileWriter::Flush() {
    size_t done = 0;
    while (!failed_ && done < buffer_.size()) {
        ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            failed_ = true;
        else
            done += static_cast<size_t>(n);
    }
    if (!failed_ && done > 0) {
        // Start writeback at once so that the fsync in Commit has little left to wait for.
        sync_file_range(fd_, written_, static_cast<off_t>(done), SYNC_FILE_RANGE_WRITE);
        written_ += static_cast<off_t>(done);
    }
    buffer_.clear();
    return !failed_;
}

bool AtomicFileWriter::Write(const char* data, size_t size) {
    if (fd_ < 0 || failed_) return false;
    if (buffer_.size() + size > kBufferSize && !Flush()) return false;
    if (size >= kBufferSize) {
        buffer_.assign(data, size);
        return Flush();
    }
    buffer_.append(data, size);
    return true;
}

bool AtomicFileWriter::WriteLine(const char* text) {
    return Write(text, std::strlen(text)) && Write("\r\n", 2);
}

bool AtomicFileWriter::Commit() {
    if (fd_ < 0) return false;
    bool ok = Flush() && fsync(fd_) == 0;
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok && std::rename(tempPath_.c_str(), path_.c_str()) == 0) {
        tempPath_.clear();
        return true;
    }
    failed_ = true;
    Abort();
    return false;
}

void AtomicFileWriter::Abort() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        unlink(tempPath_.c_str());
        tempPath_.clear();
    }
    buffer_.clear();
}

bool WriteFileAtomically(const std::string& path, const char* data, size_t size) {
    AtomicFileWriter writer;
    return writer.Open(path) && writer.Write(data, size) && writer.Commit();
}
