#include "catalog/catalog_line_reader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include "catalog/catalog_line_end.h"
#include "platform/file_problem.h"

namespace {

const size_t kHugePage = size_t(2) << 20;

// Big buffers come from their own mapping, aligned to and advised for huge
// pages: faulting in a large file page by page costs more than reading it.
std::shared_ptr<char[]> AllocateBuffer(size_t size) {
    if (size < 4 * kHugePage) return std::shared_ptr<char[]>(new char[size]);
    size_t mapped = size + kHugePage;
    void* base = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return std::shared_ptr<char[]>(new (std::nothrow) char[size]);
    uintptr_t aligned = (reinterpret_cast<uintptr_t>(base) + kHugePage - 1) & ~(kHugePage - 1);
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return std::shared_ptr<char[]>(reinterpret_cast<char*>(aligned),
                                   [base, mapped](char*) { munmap(base, mapped); });
}

// Reads the size bytes of a regular file; a file that grows meanwhile is
// taken as it was when opened.
bool ReadAll(int fd, size_t& size, std::shared_ptr<char[]>& buffer) {
    // One spare byte terminates a last line without a line end.
    std::shared_ptr<char[]> data = AllocateBuffer(size + 1);
    if (!data) return false;
    size_t used = 0;
    while (used < size) {
        ssize_t n = ::read(fd, data.get() + used, size - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    size = used;
    buffer = std::move(data);
    return true;
}

}  // namespace

bool CatalogLineReader::Open(const std::string& path) {
    FileIdentity identity;
    int fd = OpenRegularFile(path, problem_, &identity);
    if (fd < 0) return false;
    size_t size = static_cast<size_t>(identity.size);
    std::shared_ptr<char[]> buffer;
    bool ok = ReadAll(fd, size, buffer);
    if (!ok) problem_ = FileProblemText(path, SystemErrorText(errno ? errno : ENOMEM));
    ::close(fd);
    if (!ok) return false;
    identity_ = identity;
    buffer_ = std::move(buffer);
    size_ = size;
    pos_ = 0;
    return true;
}

void CatalogLineReader::OpenText(std::string_view text) {
    buffer_.reset(new char[text.size() + 1]);
    std::memcpy(buffer_.get(), text.data(), text.size());
    size_ = text.size();
    pos_ = 0;
}

const char* CatalogLineReader::ReadLine(size_t limit, size_t* length) {
    if (pos_ >= size_) return nullptr;
    char* start = buffer_.get() + pos_;
    size_t rest = size_ - pos_;
    char* lf = static_cast<char*>(std::memchr(start, '\n', rest));
    size_t len = lf ? static_cast<size_t>(lf - start) : rest;
    pos_ += lf ? len + 1 : len;
    len = EndCatalogLine(start, len, limit);
    if (length) *length = len;
    return start;
}
