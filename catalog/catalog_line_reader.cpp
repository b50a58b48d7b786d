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
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/catalog_head.h"
#include "catalog/catalog_line_end.h"
#include "platform/file_problem.h"
#include "platform/stored_text.h"
#include "platform/utf8_text.h"

namespace {

const size_t kBigBuffer = size_t(8) << 20;
// The window of a streamed file; a line longer than this is read by LongLine.
constexpr size_t kWindow = size_t(1) << 20;
// A whole file is read this much at a time.
constexpr size_t kChunk = size_t(4) << 20;
const char kChangedWhileRead[] = "the file was changed while it was read";

// Big buffers come from a mapping of their own, whose pages cost nothing
// until something is read into them. Not advised for huge pages: after the
// machine idled, finding them tripled the time of a big load. Every buffer
// has the padding behind size.
std::shared_ptr<char[]> AllocateBuffer(size_t size) {
    size += CatalogLineReader::kPadding;
    if (size < kBigBuffer) return std::shared_ptr<char[]>(new char[size]);
    void* base =
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return std::shared_ptr<char[]>(new (std::nothrow) char[size]);
    return std::shared_ptr<char[]>(static_cast<char*>(base), [base, size](char*) { munmap(base, size); });
}

// The first LF in [p, end), or null; nul receives the offset from p of the
// first NUL before it (or a value past the line when there is none), and
// special whether a byte before it is '&' or not ASCII, so a stored text may
// need decoding. Lines are short, so an inline scan of sixteen bytes at a
// time beats a library call per line; the padding behind the buffer makes
// the over-read safe.
inline char* FindLineEnd(char* p, char* end, size_t& nul, bool& special) {
    nul = SIZE_MAX;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    const __m128i amp = _mm_set1_epi8('&');
    unsigned marks = 0;
    for (char* q = p; q < end; q += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
        unsigned nuls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
        unsigned these =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(bytes, _mm_cmpeq_epi8(bytes, amp))));
        if (nuls && nul == SIZE_MAX)
            nul = static_cast<size_t>(q - p) + static_cast<unsigned>(__builtin_ctz(nuls));
        if (hits) {
            char* found = q + __builtin_ctz(hits);
            special = (marks | (these & ((hits & (0u - hits)) - 1))) != 0;
            return found < end ? found : nullptr;
        }
        marks |= these;
    }
    special = marks != 0;
    return nullptr;
#else
    char* found = static_cast<char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    size_t length = found ? static_cast<size_t>(found - p) : static_cast<size_t>(end - p);
    if (const char* z = static_cast<const char*>(std::memchr(p, 0, length))) nul = static_cast<size_t>(z - p);
    special = !IsPlainStoredText(p, length);
    return found;
#endif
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
    begin_ = end_ = capacity_ = 0;
    eof_ = true;
    whole_ = true;
    fileSize_ = 0;
    failed_ = false;
    lastPadded_ = false;
    malformed_ = false;
    long_.clear();
    decoded_.clear();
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
    buffer_ = AllocateBuffer(size + 1);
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
    int error = 0;
    for (size_t at = end_; at < to && !error;) {
        ssize_t n = ::pread(fd_, buffer_.get() + at, to - at, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n == 0) error = ENODATA;  // the file is shorter than it was
        if (n > 0) at += static_cast<size_t>(n);
    }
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
        text = DecodedLine(start, available, limit, nul, &kept);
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
    buffer_ = AllocateBuffer(text.size() + 1);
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
    std::shared_ptr<char[]> buffer = AllocateBuffer(kWindow + 1);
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
        size_t nul = 0;
        bool special = false;
        char* lf = start ? FindLineEnd(start, buffer_.get() + end_, nul, special) : nullptr;
        if (lf || (eof_ && begin_ < end_)) {
            size_t len = lf ? static_cast<size_t>(lf - start) : end_ - begin_;
            const bool crlf = lf && len > 0 && start[len - 1] == '\r';
            lastLine_ = {begin_, begin_ + (lf ? len + 1 : len), crlf, false};
            begin_ += lf ? len + 1 : len;
            lastPadded_ = true;
            const size_t text = len > 0 && start[len - 1] == '\r' ? len - 1 : len;
            if (special && !IsPlainStoredText(start, std::min(text, nul)))
                return DecodedLine(start, len, limit, nul, length);
            if (!malformed_) malformed_ = text > limit || nul < text || std::memchr(start, '\r', text);
            len = EndCatalogLine(start, len, limit, nul);
            if (length) *length = len;
            return start;
        }
        if (eof_) return nullptr;
        if (whole_ && end_ - begin_ >= kWindow) return SkipLongTail(limit, length);
        if (!whole_ && end_ - begin_ == capacity_) return LongLine(limit, length);
        Fill();
    }
}

// A line whose stored text differs from its UTF-8 text. The limit counts
// characters of the text.
const char* CatalogLineReader::DecodedLine(char* start, size_t len, size_t limit, size_t nul,
                                           size_t* length) {
    const size_t text = len > 0 && start[len - 1] == '\r' ? len - 1 : len;
    const bool oddBytes = nul < text || std::memchr(start, '\r', text);
    lastLine_.decoded = true;
    std::string_view stored(start, EndCatalogLine(start, len, SIZE_MAX, nul));
    std::string& decoded = decoded_;
    decoded.clear();
    AppendDecodedStoredText(decoded, stored);
    const size_t kept = Utf8PrefixBytes(decoded, limit);
    if (!malformed_) malformed_ = kept < decoded.size() || oddBytes;
    decoded.resize(kept);
    if (length) *length = kept;
    if (!whole_) {
        // Streaming: valid until the next line, like the window's texts.
        decoded.append(kPadding + 1, '\0');
        decoded.resize(kept);
        return decoded.c_str();
    }
    if (!decodedLines_) decodedLines_ = std::make_shared<std::vector<std::unique_ptr<char[]>>>();
    auto copy = std::make_unique<char[]>(kept + 1 + kPadding);
    std::memcpy(copy.get(), decoded.data(), kept);
    std::memset(copy.get() + kept, 0, 1 + kPadding);
    decodedLines_->push_back(std::move(copy));
    return decodedLines_->back().get();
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
