#include "catalog/catalog_line_reader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

#include "catalog/catalog_head.h"
#include "catalog/catalog_line_end.h"
#include "catalog/catalog_line_scan.h"
#include "catalog/catalog_section_scan.h"
#include "platform/file_problem.h"
#include "platform/regular_file.h"
#include "platform/run_each.h"
#include "platform/stored_text.h"
#include "platform/utf8_text.h"

namespace {

const size_t kBigBuffer = size_t(8) << 20;
// The window of a streamed file; a line longer than this is read by LongLine.
constexpr size_t kWindow = size_t(1) << 20;
// A whole file is read this much at a time.
constexpr size_t kChunk = size_t(4) << 20;
const char kChangedWhileRead[] = "the file was changed while it was read";

// Gives a big mapping's pages back on several threads at once (the kernel
// frees disjoint ranges in parallel, a single munmap on one thread), then
// unmaps it.
void ReleaseMapping(void* base, size_t size) {
    constexpr size_t kBytesPerThread = size_t(32) << 20;
    constexpr size_t kPage = 4096;
    const size_t threads = std::min<size_t>(
        {4, std::max(1u, std::thread::hardware_concurrency()), std::max<size_t>(1, size / kBytesPerThread)});
    if (threads > 1) {
        const size_t slice = (size / threads + kPage - 1) / kPage * kPage;
        char* const start = static_cast<char*>(base);
        RunEach(threads, [&](size_t t) {
            const size_t from = std::min(size, slice * t), to = std::min(size, slice * (t + 1));
            if (from < to) madvise(start + from, to - from, MADV_DONTNEED);
        });
    }
    munmap(base, size);
}

// Big buffers come from a mapping of their own, whose pages cost nothing
// until something is read into them. Not advised for huge pages: after the
// machine idled, finding them tripled the time of a big load. Every buffer
// has the padding behind size.
// mapped receives whether the buffer is a fresh mapping, all zeros.
std::shared_ptr<char[]> AllocateBuffer(size_t size, bool& mapped) {
    size += CatalogLineReader::kPadding;
    mapped = false;
    if (size < kBigBuffer) return std::shared_ptr<char[]>(new char[size]);
    void* base =
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return std::shared_ptr<char[]>(new (std::nothrow) char[size]);
    mapped = true;
    return std::shared_ptr<char[]>(static_cast<char*>(base),
                                   [base, size](char*) { ReleaseMapping(base, size); });
}

// The file buffer and the decoded lines together.
struct LineStorage {
    std::shared_ptr<char[]> file;
    std::shared_ptr<std::vector<std::unique_ptr<char[]>>> decoded;
};

}  // namespace

CatalogLineReader::~CatalogLineReader() {
    Reset();
}

void CatalogLineReader::Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.reset();
    mapped_ = false;
    begin_ = end_ = capacity_ = 0;
    eof_ = true;
    whole_ = true;
    fileSize_ = 0;
    failed_ = false;
    lastPadded_ = false;
    malformed_ = false;
    long_.clear();
    decodedLines_.reset();
    lastLine_ = LineBytes();
    problem_.clear();
    path_.clear();
    identity_ = FileIdentity();
}

// The file's first block, judged before anything else of it is read.
bool CatalogLineReader::HeadFits(int fd, size_t size, const std::string& path, Content content) {
    if (content == Content::Any) return true;
    std::string head(std::min(size, kCatalogHeadBytes), '\0');
    ssize_t n;
    do n = ::pread(fd, head.data(), head.size(), 0);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        problem_ = FileProblemText(path, SystemErrorText(errno));
        return false;
    }
    head.resize(static_cast<size_t>(n));
    const std::string problem = CatalogHeadProblem(head.data(), head.size(), head.size() >= size);
    if (problem.empty()) return true;
    problem_ = FileProblemText(path, problem);
    return false;
}

bool CatalogLineReader::Open(const std::string& path, Content content) {
    FileIdentity identity;
    int fd = OpenRegularFile(path, problem_, &identity);
    if (fd < 0) return false;
    size_t size = static_cast<size_t>(identity.size);
    if (!HeadFits(fd, size, path, content)) {
        ::close(fd);
        return false;
    }
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    Reset();
    identity_ = identity;
    path_ = path;
    fd_ = fd;
    whole_ = true;
    fileSize_ = size;
    eof_ = size == 0;
    // The lines are read into one buffer of the file's size, so that no text
    // kept depends on the file: a mapping, even a private one, loses its pages
    // when the file is cut.
    buffer_ = AllocateBuffer(size + 1, mapped_);
    if (!buffer_) {
        problem_ = FileProblemText(path, SystemErrorText(ENOMEM));
        Reset();
        return false;
    }
    std::memset(buffer_.get(), 0, 1 + kPadding);
    FillWhole();
    if (failed_) {
        Reset();
        return false;
    }
    return true;
}

// Reads the next chunk of a whole file into the buffer.
void CatalogLineReader::FillWhole() {
    if (eof_) return;
    const size_t to = std::min(fileSize_, (end_ / kChunk + 1) * kChunk);
    // ENODATA: the file is shorter than it was.
    const int error = to > end_ ? ReadFullyAt(fd_, buffer_.get() + end_, to - end_, end_) : 0;
    if (error) {
        failed_ = true;
        eof_ = true;
        problem_ = FileProblemText(
            path_, error == ENODATA ? std::string(kChangedWhileRead) : SystemErrorText(error));
        return;
    }
    std::memset(buffer_.get() + to, 0, 1 + kPadding);
    end_ = to;
    if (end_ == fileSize_) {
        eof_ = true;
        ::close(fd_);
        fd_ = -1;
    }
}

// A whole file's line longer than the chunk before its LF: its kept start is
// terminated in place, and the rest is looked for with reads of its own,
// past holes, so that it takes neither memory nor the time of reading zeros.
const char* CatalogLineReader::SkipLongTail(size_t limit, size_t* length) {
    malformed_ = true;
    lastLine_ = LineBytes();
    lastPadded_ = true;
    char* start = buffer_.get() + begin_;
    const size_t available = end_ - begin_;
    const char* nulAt = static_cast<const char*>(std::memchr(start, 0, available));
    const size_t nul = nulAt ? static_cast<size_t>(nulAt - start) : SIZE_MAX;
    const char* text = start;
    size_t kept = 0;
    if (!IsPlainStoredText(start, std::min(available, nul))) {
        bool malformed = false;
        kept = decoder_.Decode(start, available, limit, nul, malformed).size();
        text = DecodedText();
    } else {
        kept = EndCatalogLine(start, available, limit, nul);
    }
    if (length) *length = kept;

    size_t at = end_;
    std::vector<char> scratch(kWindow);
    while (at < fileSize_) {
        off_t data = ::lseek(fd_, static_cast<off_t>(at), SEEK_DATA);
        if (data < 0 && errno == ENXIO) {
            // A hole up to the end, unless the file was cut.
            struct stat st;
            if (fstat(fd_, &st) != 0 || static_cast<size_t>(st.st_size) < fileSize_) {
                failed_ = true;
                problem_ = FileProblemText(path_, kChangedWhileRead);
            }
            at = fileSize_;
            break;
        }
        if (data > static_cast<off_t>(at)) at = std::min(fileSize_, static_cast<size_t>(data));
        ssize_t n =
            ::pread(fd_, scratch.data(), std::min(scratch.size(), fileSize_ - at), static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            problem_ =
                FileProblemText(path_, n == 0 ? std::string(kChangedWhileRead) : SystemErrorText(errno));
            at = fileSize_;
            break;
        }
        if (const char* lf =
                static_cast<const char*>(std::memchr(scratch.data(), '\n', static_cast<size_t>(n)))) {
            at += static_cast<size_t>(lf - scratch.data()) + 1;
            break;
        }
        at += static_cast<size_t>(n);
    }
    // The buffer between the kept text and the next line is never touched.
    begin_ = end_ = at;
    if (at >= fileSize_ || failed_) {
        eof_ = true;
        begin_ = end_ = std::max(begin_, end_);
    }
    return text;
}

void CatalogLineReader::OpenText(std::string_view text) {
    Reset();
    buffer_ = AllocateBuffer(text.size() + 1, mapped_);
    std::memcpy(buffer_.get(), text.data(), text.size());
    std::memset(buffer_.get() + text.size(), 0, 1 + kPadding);
    end_ = fileSize_ = text.size();
}

bool CatalogLineReader::OpenStream(const std::string& path, Content content) {
    FileIdentity identity;
    int fd = OpenRegularFile(path, problem_, &identity);
    if (fd < 0) return false;
    if (!HeadFits(fd, static_cast<size_t>(identity.size), path, content)) {
        ::close(fd);
        return false;
    }
    bool mapped = false;
    std::shared_ptr<char[]> buffer = AllocateBuffer(kWindow + 1, mapped);
    if (!buffer) {
        problem_ = FileProblemText(path, SystemErrorText(ENOMEM));
        ::close(fd);
        return false;
    }
    Reset();
    identity_ = identity;
    path_ = path;
    buffer_ = std::move(buffer);
    std::memset(buffer_.get(), 0, kWindow + 1 + kPadding);
    capacity_ = kWindow;
    fd_ = fd;
    eof_ = false;
    whole_ = false;
    return true;
}

bool CatalogLineReader::AtEnd() {
    if (begin_ == end_) Fill();
    return begin_ == end_;
}

// Moves what is left to the front and reads more behind it.
void CatalogLineReader::Fill() {
    if (eof_) return;
    if (whole_) {
        FillWhole();
        return;
    }
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    for (;;) {
        ssize_t n = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed_ = true;
            problem_ = FileProblemText(path_, SystemErrorText(errno));
        }
        if (n <= 0)
            eof_ = true;
        else
            end_ += static_cast<size_t>(n);
        return;
    }
}

const char* CatalogLineReader::ReadLine(size_t limit, size_t* length) {
    for (;;) {
        char* start = buffer_ ? buffer_.get() + begin_ : nullptr;
        LineMarks marks;
        char* lf = start ? FindLineEnd<false>(start, buffer_.get() + end_, marks) : nullptr;
        if (lf || (eof_ && begin_ < end_)) {
            const size_t len = lf ? static_cast<size_t>(lf - start) : end_ - begin_;
            const bool crlf = lf && len > 0 && start[len - 1] == '\r';
            lastLine_ = {begin_, begin_ + (lf ? len + 1 : len), crlf, false};
            begin_ += lf ? len + 1 : len;
            lastPadded_ = true;
            const TakenLine taken = TakeLine(start, len, marks, limit, decoder_);
            malformed_ = malformed_ || taken.malformed;
            if (length) *length = taken.length;
            return taken.decoded ? DecodedText() : start;
        }
        if (eof_) return nullptr;
        if (whole_ && end_ - begin_ >= kWindow) return SkipLongTail(limit, length);
        if (!whole_ && end_ - begin_ == capacity_) return LongLine(limit, length);
        Fill();
    }
}

// The text of the last line decoded: kept for a whole file, valid until the
// next line when streaming.
const char* CatalogLineReader::DecodedText() {
    lastLine_.decoded = true;
    std::string& decoded = decoder_.Text();
    if (!whole_) {
        const size_t kept = decoded.size();
        decoded.append(kPadding + 1, '\0');
        decoded.resize(kept);
        return decoded.c_str();
    }
    if (!decodedLines_) decodedLines_ = std::make_shared<std::vector<std::unique_ptr<char[]>>>();
    return LineDecoder::Keep(decoded, *decodedLines_);
}

std::vector<CatalogSectionScan::Section> CatalogLineReader::ReadSections(size_t count, size_t limit,
                                                                         const std::string& endLine) {
    std::vector<CatalogSectionScan::Section> sections;
    if (!whole_ || !buffer_ || failed_) return sections;
    std::memset(buffer_.get() + fileSize_, 0, 1 + kPadding);
    CatalogSectionScan scan(buffer_.get(), fileSize_, threads_, mapped_);
    const auto fill = [this](size_t at, size_t size) { return FillRange(at, size); };
    const bool read = scan.Run(begin_, end_, fill, count, limit, endLine);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    eof_ = true;
    if (!read) {
        failed_ = true;
        problem_ = FileProblemText(
            path_, scan.Error() == ENODATA ? std::string(kChangedWhileRead) : SystemErrorText(scan.Error()));
        begin_ = end_;
        return sections;
    }
    end_ = fileSize_;
    begin_ = scan.Next();
    lastLine_ = LineBytes();
    malformed_ = malformed_ || scan.Malformed();
    if (!decodedLines_) decodedLines_ = std::make_shared<std::vector<std::unique_ptr<char[]>>>();
    for (auto& text : scan.Decoded()) decodedLines_->push_back(std::move(text));
    return std::move(scan.Sections());
}

// Reads bytes [at, at + size) of a whole file into the buffer, called by
// several threads at once. Holes are not read: a fresh mapping already holds
// their zeros without taking memory for them.
int CatalogLineReader::FillRange(size_t at, size_t size) const {
    char* const buffer = buffer_.get();
    const auto hole = [&](size_t from, size_t to) {
        if (!mapped_) std::memset(buffer + from, 0, to - from);
    };
    for (const size_t end = at + size; at < end;) {
        size_t data = at;
        size_t dataEnd = end;
        const off_t found = ::lseek(fd_, static_cast<off_t>(at), SEEK_DATA);
        if (found < 0 && errno == ENXIO) {
            // A hole up to the end, unless the file was cut.
            struct stat st;
            if (fstat(fd_, &st) != 0) return errno;
            if (static_cast<size_t>(st.st_size) < fileSize_) return ENODATA;
            hole(at, end);
            return 0;
        }
        if (found >= 0) {
            data = std::min(end, static_cast<size_t>(found));
            const off_t holeAt = ::lseek(fd_, static_cast<off_t>(data), SEEK_HOLE);
            if (holeAt >= 0) dataEnd = std::min(end, std::max(data, static_cast<size_t>(holeAt)));
        }
        hole(at, data);
        at = data;
        if (at < dataEnd) {
            // ENODATA: the file is shorter than it was.
            if (const int error = ReadFullyAt(fd_, buffer + at, dataEnd - at, at)) return error;
            at = dataEnd;
        }
    }
    return 0;
}

std::shared_ptr<const void> CatalogLineReader::Buffer() {
    if (!decodedLines_) decodedLines_ = std::make_shared<std::vector<std::unique_ptr<char[]>>>();
    auto storage = std::make_shared<LineStorage>();
    storage->file = buffer_;
    storage->decoded = decodedLines_;
    return storage;
}

// A streamed line that does not fit the window: keep its start, skip to its end.
const char* CatalogLineReader::LongLine(size_t limit, size_t* length) {
    lastPadded_ = false;
    lastLine_ = LineBytes();
    malformed_ = true;
    // One byte more than is kept: a CR there is not the line's end and goes
    // with the cut.
    long_.assign(buffer_.get(), std::min(limit + 1, capacity_));
    long_.resize(EndCatalogLine(long_.data(), long_.size(), limit));
    if (!IsPlainStoredText(long_)) {
        long_ = DecodeStoredText(long_);
        long_.resize(Utf8PrefixBytes(long_, limit));
    }
    begin_ = end_ = 0;
    for (;;) {
        Fill();
        if (begin_ == end_) break;
        char* lf = static_cast<char*>(std::memchr(buffer_.get(), '\n', end_));
        if (lf) {
            begin_ = static_cast<size_t>(lf - buffer_.get()) + 1;
            break;
        }
        begin_ = end_;
    }
    if (length) *length = long_.size();
    return long_.c_str();
}

void CatalogLineReader::SkipLine() {
    const bool malformed = malformed_;
    ReadLine(SIZE_MAX / 2);
    malformed_ = malformed;
}
