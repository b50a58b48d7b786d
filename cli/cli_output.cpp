#include "cli/cli_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "catalog/entry_list.h"
#include "platform/encoding.h"

namespace {
constexpr unsigned char kRecordSeparator = static_cast<unsigned char>(EntryList::kSeparator);
}

CliOutput::CliOutput() : buffer_(new char[kSize]) {}

void CliOutput::Drain() {
    size_t done = 0;
    while (done < used_ && !failed_) {
        ssize_t n = write(STDOUT_FILENO, buffer_.get() + done, used_ - done);
        if (n < 0 && errno == EINTR) continue;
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

void CliOutput::Text(std::string_view cp1252) {
    // Worst case three UTF-8 bytes per byte; long texts go through in pieces.
    while (!cp1252.empty()) {
        size_t piece = std::min(cp1252.size(), kSize / 4);
        if (kSize - used_ < piece * 3) Drain();
        const char* in = cp1252.data();
        char* out = buffer_.get() + used_;
        uint64_t high = 0;
        size_t i = 0;
        for (; i + 8 <= piece; i += 8) {
            uint64_t word;
            std::memcpy(&word, in + i, 8);
            high |= word;
        }
        for (; i < piece; ++i) high |= static_cast<unsigned char>(in[i]);
        if ((high & 0x8080808080808080ull) == 0) {
            // Plain ASCII, the usual case: copy, then turn the separators into tabs.
            std::memcpy(out, in, piece);
            for (char* p = out;
                 (p = static_cast<char*>(std::memchr(p, EntryList::kSeparator, out + piece - p)));)
                *p++ = '\t';
            out += piece;
        } else {
            for (i = 0; i < piece; ++i) {
                unsigned char c = static_cast<unsigned char>(in[i]);
                if (c < 0x80)
                    *out++ = c == kRecordSeparator ? '\t' : static_cast<char>(c);
                else
                    for (char u : Cp1252ToUtf8(std::string_view(in + i, 1))) *out++ = u;
            }
        }
        used_ = static_cast<size_t>(out - buffer_.get());
        cp1252.remove_prefix(piece);
    }
}
