#include "platform/text_sink.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

bool TextSink::CopyFrom(int fd, uint64_t offset, uint64_t length) {
    std::vector<char> chunk(static_cast<size_t>(std::min<uint64_t>(length, uint64_t(1) << 20)));
    while (length > 0) {
        ssize_t n = ::pread(fd, chunk.data(), static_cast<size_t>(std::min<uint64_t>(length, chunk.size())),
                            static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || !Write(chunk.data(), static_cast<size_t>(n))) return false;
        offset += static_cast<uint64_t>(n);
        length -= static_cast<uint64_t>(n);
    }
    return true;
}
