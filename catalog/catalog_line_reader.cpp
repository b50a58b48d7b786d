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

bool ReadAll(int fd, size_t& size, std::shared_ptr<char[]>& buffer) {
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    // One spare byte terminates a last line without a line end.
    size_t capacity = S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) + 1 : 65536;
    std::shared_ptr<char[]> data = AllocateBuffer(capacity);
    size_t used = 0;
    for (;;) {
        if (!data) return false;
        if (used + 1 >= capacity) {
            // Full: the file may have ended just here. Only when there is more
            // (a growing file, or no regular file) is the buffer enlarged.
            char probe;
            ssize_t more = ::read(fd, &probe, 1);
            if (more < 0 && errno == EINTR) continue;
            if (more < 0) return false;
            if (more == 0) break;
            size_t bigger = capacity * 2;
            std::shared_ptr<char[]> grown = AllocateBuffer(bigger);
            if (!grown) return false;
            std::memcpy(grown.get(), data.get(), used);
            grown[used++] = probe;
            data = std::move(grown);
            capacity = bigger;
            continue;
        }
        ssize_t n = ::read(fd, data.get() + used, capacity - 1 - used);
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
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    size_t size = 0;
    std::shared_ptr<char[]> buffer;
    bool ok = ReadAll(fd, size, buffer);
    ::close(fd);
    if (!ok) return false;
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
