#include "search/catalog_file_search.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_line_end.h"
#include "catalog/entry_list.h"
#include "search/catalog_search.h"

namespace {

constexpr size_t kDiscLineLimit = 255;
constexpr size_t kNameWidth = 30;
const char kSectionEnd[] = "EndOfSection";

// Lines of a file through a reused buffer, with the catalogue reader's rules:
// a line ends at LF and becomes a text by EndCatalogLine (a longer line's rest
// is skipped). Returned texts are terminated and valid until the next call.
class LineStream {
public:
    explicit LineStream(int fd) : fd_(fd), buffer_(new char[kSize + 1 + kPadding]()) {}

    // Whether the last line returned lies in the buffer, followed by at least
    // kPadding readable bytes.
    bool LastPadded() const { return lastPadded_; }
    static constexpr size_t kPadding = 16;

    bool Failed() const { return failed_; }

    bool AtEnd() {
        if (begin_ == end_) Fill();
        return begin_ == end_;
    }

    const char* Next(size_t limit, size_t& length) {
        for (;;) {
            char* start = buffer_.get() + begin_;
            char* lf = FindLineEnd(start, buffer_.get() + end_);
            if (lf || (eof_ && begin_ < end_)) {
                size_t len = lf ? static_cast<size_t>(lf - start) : end_ - begin_;
                begin_ += lf ? len + 1 : len;
                lastPadded_ = true;
                return Finish(start, len, limit, length);
            }
            if (eof_) return nullptr;
            if (end_ - begin_ == kSize) return LongLine(limit, length);
            Fill();
        }
    }

private:
    static constexpr size_t kSize = 1 << 20;

    // The first LF in [p, end), or null. Lines are short, so an inline scan
    // of sixteen bytes at a time beats a library call per line; the padding
    // behind the buffer makes the over-read safe.
    static char* FindLineEnd(char* p, char* end) {
#if defined(__SSE2__)
        const __m128i lf = _mm_set1_epi8('\n');
        for (; p < end; p += 16) {
            unsigned hits = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lf)));
            if (hits) {
                char* found = p + __builtin_ctz(hits);
                return found < end ? found : nullptr;
            }
        }
        return nullptr;
#else
        return static_cast<char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
#endif
    }

    static const char* Finish(char* start, size_t len, size_t limit, size_t& length) {
        length = EndCatalogLine(start, len, limit);
        return start;
    }

    // Moves what is left to the front and reads more behind it.
    void Fill() {
        if (eof_ || failed_) {
            eof_ = true;
            return;
        }
        if (begin_ > 0) {
            std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        for (;;) {
            ssize_t n = ::read(fd_, buffer_.get() + end_, kSize - end_);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed_ = true;
            if (n <= 0)
                eof_ = true;
            else
                end_ += static_cast<size_t>(n);
            return;
        }
    }

    // A line that does not fit the buffer: keep its start, skip to its end.
    const char* LongLine(size_t limit, size_t& length) {
        lastPadded_ = false;
        // One byte more than is kept: a CR there is not the line's end and
        // goes with the cut.
        long_.assign(buffer_.get(), std::min(limit + 1, kSize));
        long_.resize(EndCatalogLine(long_.data(), long_.size(), limit));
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
        length = long_.size();
        return long_.c_str();
    }

    int fd_;
    std::unique_ptr<char[]> buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    bool lastPadded_ = false;
    std::string long_;
};

bool IsSectionEnd(const char* line, size_t length) {
    return length == sizeof kSectionEnd - 1 && std::memcmp(line, kSectionEnd, length) == 0;
}

}  // namespace

int32_t SearchCatalogFile(const std::string& path, CatalogSearch& search, EntryList& results,
                          const std::function<void(const char* discName)>& perDisc) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    LineStream lines(fd);
    int32_t found = 0;
    size_t length = 0;
    std::vector<std::string> names;
    lines.Next(kDiscLineLimit, length);  // the magic line, not checked
    while (const char* line = lines.Next(kDiscLineLimit, length)) {
        if (IsSectionEnd(line, length)) break;
        std::string_view name = EntryList::FieldOf(line, 1);
        names.emplace_back(name.substr(0, kNameWidth));
    }
    for (const std::string& name : names) {
        if (perDisc) perDisc(name.c_str());
        int32_t start = results.Count();
        search.BeginDisc(name.c_str());
        if (lines.AtEnd()) continue;
        while (const char* line = lines.Next(EntryList::kMaxRecord, length)) {
            if (IsSectionEnd(line, length)) break;
            search.Record(line, results, lines.LastPadded());
        }
        found += results.Count() - start;
    }
    bool failed = lines.Failed();
    ::close(fd);
    return failed ? -1 : found;
}
