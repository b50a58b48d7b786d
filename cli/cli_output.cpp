#include "cli/cli_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "catalog/entry_list.h"
#include "platform/encoding.h"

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
        char* out = buffer_.get() + used_;
        for (size_t i = 0; i < piece; ++i) {
            unsigned char c = static_cast<unsigned char>(cp1252[i]);
            if (c < 0x80) {
                *out++ = c == static_cast<unsigned char>(EntryList::kSeparator) ? '\t' : static_cast<char>(c);
            } else {
                for (char u : Cp1252ToUtf8(std::string_view(cp1252.data() + i, 1))) *out++ = u;
            }
        }
        used_ = static_cast<size_t>(out - buffer_.get());
        cp1252.remove_prefix(piece);
    }
}
