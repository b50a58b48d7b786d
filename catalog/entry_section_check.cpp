#include "catalog/entry_section_check.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/catalog_format.h"
#include "catalog/catalog_line_writer.h"
#include "platform/regular_file.h"
#include "platform/stored_text.h"
#include "platform/string_sink.h"
#include "platform/utf8_text.h"

namespace {

using namespace CatalogFormat;

// Read at a time; a multiple of the 64 bytes looked at together.
constexpr size_t kPiece = size_t(1) << 20;
// The longest line, with its CR LF, that can still hold a record of
// kEntryLineLimit characters: a character is stored in at most ten bytes.
constexpr size_t kLongestLine = kEntryLineLimit * 10 + 2;
constexpr size_t kSectionEndLine = sizeof kSectionEnd - 1 + 2;

// One bit per byte of 64: LF, CR, NUL, and '&' or not ASCII (a stored text
// that may need decoding).
struct ByteMasks {
    uint64_t lf = 0;
    uint64_t cr = 0;
    uint64_t nul = 0;
    uint64_t special = 0;
};

inline ByteMasks MasksOf(const char* p) {
    ByteMasks m;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    const __m128i amp = _mm_set1_epi8('&');
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const auto bits = [&](__m128i hits) {
            return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << (16 * k);
        };
        m.lf |= bits(_mm_cmpeq_epi8(bytes, lf));
        m.cr |= bits(_mm_cmpeq_epi8(bytes, cr));
        m.nul |= bits(_mm_cmpeq_epi8(bytes, zero));
        m.special |= bits(_mm_or_si128(bytes, _mm_cmpeq_epi8(bytes, amp)));
    }
#else
    for (int i = 0; i < 64; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        const uint64_t bit = uint64_t(1) << i;
        if (c == '\n') m.lf |= bit;
        if (c == '\r') m.cr |= bit;
        if (c == 0) m.nul |= bit;
        if (c == '&' || c >= 0x80) m.special |= bit;
    }
#endif
    return m;
}

// Bits [from, to) of a mask; from <= to < 64.
inline uint64_t BitsBetween(unsigned from, unsigned to) {
    return ((uint64_t(1) << to) - 1) & ~((uint64_t(1) << from) - 1);
}

// Whether a record whose stored bytes may need decoding keeps to the record
// limit and is stored again as it stands.
bool DecodedRecordAsWritten(std::string_view stored, std::string& decoded, std::string& written) {
    if (IsPlainStoredText(stored)) return stored.size() <= kEntryLineLimit;
    decoded.clear();
    AppendDecodedStoredText(decoded, stored);
    if (Utf8PrefixBytes(decoded, kEntryLineLimit) < decoded.size() || decoded == kSectionEnd) return false;
    written.clear();
    StringSink sink(written);
    WriteCatalogLine(sink, decoded.data(), decoded.size(), true);
    return written.size() == stored.size() + 2 && written.compare(0, stored.size(), stored) == 0;
}

}  // namespace

EntrySectionCheck::~EntrySectionCheck() {
    if (thread_.joinable()) thread_.join();
}

void EntrySectionCheck::Start(int fd, uint64_t from, uint64_t size, int32_t sections) {
    checked_ = from;
    end_ = from;
    clean_ = sections <= 0;
    done_ = sections <= 0;
    if (!done_) thread_ = std::thread(&EntrySectionCheck::Run, this, fd, from, size, sections);
}

void EntrySectionCheck::Report(uint64_t checked, bool done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        checked_ = checked;
        done_ = done;
    }
    changed_.notify_all();
}

EntrySectionCheck::Progress EntrySectionCheck::WaitPast(uint64_t past) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return done_ || checked_ > past; });
    return {checked_, done_};
}

bool EntrySectionCheck::Wait() {
    if (thread_.joinable()) thread_.join();
    return clean_;
}

void EntrySectionCheck::Run(int fd, uint64_t from, uint64_t size, int32_t sections) {
    // The piece read last, behind the start of the line it ends in.
    std::vector<char> buffer(kLongestLine + kPiece + 64);
    char* const piece = buffer.data() + kLongestLine;
    std::string decoded;
    std::string written;
    uint64_t lineStart = from;
    bool lineSpecial = false;
    uint64_t crBefore = 0;  // the byte before the block is a CR
    int32_t found = 0;
    for (uint64_t at = from; at < size;) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(kPiece, size - at));
        if (ReadFullyAt(fd, piece, want, at) != 0)
            return Report(lineStart, true);  // unreadable, or cut meanwhile
        std::memset(piece + want, 0, 64);
        for (size_t block = 0; block < want; block += 64) {
            ByteMasks m = MasksOf(piece + block);
            const size_t valid = std::min<size_t>(64, want - block);
            const uint64_t inFile = valid == 64 ? ~uint64_t(0) : (uint64_t(1) << valid) - 1;
            // Every LF right after a CR, every CR right before an LF, no NUL.
            const uint64_t bad = (m.nul | (((m.cr << 1) | crBefore) ^ m.lf)) & inFile;
            crBefore = m.cr >> 63;
            const unsigned badBit = bad ? static_cast<unsigned>(__builtin_ctzll(bad)) : 64;
            uint64_t ends = badBit < 64 ? m.lf & ((uint64_t(1) << badBit) - 1) : m.lf;
            unsigned next = 0;  // the bit the current line goes on from
            while (ends) {
                const unsigned bit = static_cast<unsigned>(__builtin_ctzll(ends));
                ends &= ends - 1;
                const uint64_t end = at + block + bit + 1;
                const size_t length = static_cast<size_t>(end - lineStart);
                const char* line = piece + block + bit + 1 - length;
                const bool special = lineSpecial || (m.special & BitsBetween(next, bit)) != 0;
                if (length == kSectionEndLine && std::memcmp(line, kSectionEnd, kSectionEndLine - 2) == 0) {
                    if (++found == sections) {
                        std::lock_guard<std::mutex> lock(mutex_);
                        clean_ = true;
                        end_ = end;
                        checked_ = end;
                        done_ = true;
                        changed_.notify_all();
                        return;
                    }
                } else if (length > kLongestLine ||
                           (special ? !DecodedRecordAsWritten(std::string_view(line, length - 2), decoded,
                                                              written)
                                    : length - 2 > kEntryLineLimit)) {
                    return Report(lineStart, true);
                }
                lineStart = end;
                lineSpecial = false;
                next = bit + 1;
            }
            if (badBit < 64) return Report(lineStart, true);
            lineSpecial = lineSpecial || (next < 64 && (m.special & inFile) >> next);
            if (at + block + valid - lineStart > kLongestLine) return Report(lineStart, true);
        }
        // The start of the line the piece ended in goes in front of the next piece.
        const size_t open = static_cast<size_t>(at + want - lineStart);
        std::memmove(piece - open, piece + want - open, open);
        at += want;
        Report(lineStart, false);
    }
    Report(lineStart, true);
}
