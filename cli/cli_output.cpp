#include "cli/cli_output.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/entry_list.h"
#include "platform/utf8_text.h"

namespace {

constexpr unsigned char kRecordSeparator = static_cast<unsigned char>(EntryList::kSeparator);
const char kHex[] = "0123456789abcdef";

// What one ASCII byte (or a byte that starts no character) becomes.
struct OutputTable {
    char bytes[256][4];
    unsigned char length[256];

    OutputTable() {
        for (int c = 0; c < 256; ++c) {
            std::string out;
            if (c == kRecordSeparator) {
                out = "\t";
            } else if (c == '\t') {
                out = "\\t";
            } else if (c == '\\') {
                out = "\\\\";
            } else if (c < 0x20 || c == 0x7F) {
                out = Escape(c);
            } else if (c < 0x80) {
                out = std::string(1, static_cast<char>(c));
            } else {
                out = Escape(c);  // only for a byte that starts no character
            }
            std::memcpy(bytes[c], out.data(), out.size());
            length[c] = static_cast<unsigned char>(out.size());
        }
    }
    static std::string Escape(int c) { return {'\\', 'x', kHex[c >> 4], kHex[c & 15]}; }
};
const OutputTable kTable;

inline char* PutByte(char* out, unsigned char c) {
    std::memcpy(out, kTable.bytes[c], 4);
    return out + kTable.length[c];
}

// Writes the character at in (up to four bytes, or "\xNN" for a byte that
// starts none or a C1 control); returns where the next one starts.
const char* PutChar(const char* in, const char* end, char*& out) {
    const unsigned char c = static_cast<unsigned char>(*in);
    if (c < 0x80) {
        out = PutByte(out, c);
        return in + 1;
    }
    const std::string_view rest(in, static_cast<size_t>(end - in));
    size_t next = 0;
    const uint32_t cp = NextCodePoint(rest, next);
    if (cp == kNotUtf8) {
        out = PutByte(out, c);
        return in + 1;
    }
    if (cp < 0xA0) {  // a C1 control, escaped by its value
        const std::string escaped = OutputTable::Escape(static_cast<int>(cp));
        std::memcpy(out, escaped.data(), escaped.size());
        out += escaped.size();
        return in + next;
    }
    std::memcpy(out, in, next);
    out += next;
    return in + next;
}

#if defined(__SSE2__)
// Writes sixteen stored bytes when all of them are printable ASCII or
// separators (which become tabs); false, and nothing written, otherwise.
inline bool PutPlain16(const char* in, char* out) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i separators = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(EntryList::kSeparator));
    // Signed: the bytes from 0x80 on count as below 0x20.
    __m128i special = _mm_andnot_si128(separators, _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)));
    special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F)));
    special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
    if (_mm_movemask_epi8(special)) return false;
    const __m128i tabs = _mm_and_si128(separators, _mm_set1_epi8('\t' - EntryList::kSeparator));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi8(bytes, tabs));
    return true;
}
#endif

}  // namespace

CliOutput::CliOutput() : buffer_(new char[kSize + kSlack]) {}

namespace {

// The reader of the output has gone: the program ends as a writer into a
// closed pipe does, by SIGPIPE, quietly, even where the signal was ignored.
[[noreturn]] void EndAtClosedPipe() {
    signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    raise(SIGPIPE);
    _exit(128 + SIGPIPE);
}

}  // namespace

void CliOutput::Drain() {
    size_t done = 0;
    while (done < used_ && !failed_) {
        ssize_t n = write(STDOUT_FILENO, buffer_.get() + done, used_ - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EPIPE) EndAtClosedPipe();
        if (n <= 0)
            failed_ = true;
        else
            done += static_cast<size_t>(n);
    }
    used_ = 0;
}

bool CliOutput::Flush() {
    Drain();
    return !failed_;
}

void CliOutput::Text(std::string_view text) {
    const char* in = text.data();
    const char* const end = in + text.size();
    // Each step writes at most 16 × 4 bytes into the slack behind kSize.
#if defined(__SSE2__)
    bool lastPlain = false;
    while (end - in >= 16) {
        if (used_ >= kSize) Drain();
        char* out = buffer_.get() + used_;
        if ((lastPlain = PutPlain16(in, out))) {
            in += 16;
            used_ += 16;
            continue;
        }
        for (const char* stop = in + 16; in < stop;) in = PutChar(in, end, out);
        used_ = static_cast<size_t>(out - buffer_.get());
    }
    if (in == end) return;
    if (lastPlain) {
        // The rest as the last sixteen bytes of the text: the ones before it
        // were written as they are, right before used_, and are written again.
        size_t rest = static_cast<size_t>(end - in);
        if (PutPlain16(end - 16, buffer_.get() + used_ - (16 - rest))) {
            used_ += rest;
            return;
        }
    }
#endif
    if (used_ >= kSize) Drain();
    char* out = buffer_.get() + used_;
    while (in < end) {
        in = PutChar(in, end, out);
        if (static_cast<size_t>(out - buffer_.get()) >= kSize) {
            used_ = static_cast<size_t>(out - buffer_.get());
            Drain();
            out = buffer_.get();
        }
    }
    used_ = static_cast<size_t>(out - buffer_.get());
}

std::string EscapedNativeText(std::string_view utf8) {
    std::string out;
    char piece[4];
    for (const char* in = utf8.data(), *end = in + utf8.size(); in < end;) {
        if (*in == EntryList::kSeparator) {  // no column here: escaped like any control
            out += OutputTable::Escape(kRecordSeparator);
            ++in;
            continue;
        }
        char* p = piece;
        in = PutChar(in, end, p);
        out.append(piece, static_cast<size_t>(p - piece));
    }
    return out;
}
