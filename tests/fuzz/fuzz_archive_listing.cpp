// Reads arbitrary bytes as an archive on a disc. Whatever they hold, a read
// either succeeds with well-formed records or adds nothing and says why.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalog/archive_lister.h"
#include "catalog/entry_list.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// One file for every input, named like an archive (the lister opens by path).
const std::string& InputPath() {
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp && tmp[0] ? tmp : "/tmp") + "/tembroline-fuzz-" + std::to_string(getpid()) +
               ".zip";
    }();
    return path;
}

struct RemoveAtExit {
    ~RemoveAtExit() { unlink(InputPath().c_str()); }
} removeAtExit;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = open(InputPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return 0;
    const bool written = size == 0 || write(fd, data, size) == static_cast<ssize_t>(size);
    close(fd);
    if (!written) return 0;
    ArchiveLister lister;
    EntryList out;
    const bool read = lister.Read(InputPath(), out, 1);
    FuzzCheck(read || out.Count() == 0, "a failed read added records");
    FuzzCheck(read || !lister.Problem().empty(), "a failed read says nothing");
    FuzzCheckRecords(out);
    return 0;
}
