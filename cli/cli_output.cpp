#include "cli/cli_output.h"

#include <unistd.h>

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
    for (size_t i = 0; i < cp1252.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(cp1252[i]);
        if (c == static_cast<unsigned char>(EntryList::kSeparator)) {
            Byte('\t');
        } else if (c < 0x80) {
            Byte(static_cast<char>(c));
        } else {
            for (char u : Cp1252ToUtf8(std::string_view(cp1252.data() + i, 1))) Byte(u);
        }
    }
}
