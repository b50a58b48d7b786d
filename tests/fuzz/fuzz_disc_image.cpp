// Reads arbitrary bytes as a disc image: the input is the image from its
// volume descriptors on (the 32 KB before them are zeros). Whatever it
// holds, a read either succeeds with well-formed records or adds nothing.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/disc_image_reader.h"
#include "catalog/entry_list.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = memfd_create("image", MFD_CLOEXEC);
    if (fd < 0) return 0;
    std::vector<uint8_t> system(16 * 2048, 0);
    bool written = write(fd, system.data(), system.size()) == static_cast<ssize_t>(system.size()) &&
                   (size == 0 || write(fd, data, size) == static_cast<ssize_t>(size));
    if (written) {
        std::string path = "/proc/self/fd/" + std::to_string(fd);
        DiscImageReader reader;
        EntryList out;
        bool read = reader.Read(path, out);
        FuzzCheck(read || out.Count() == 0, "a failed read added records");
        FuzzCheck(read || !reader.Problem().empty(), "a failed read says nothing");
        FuzzCheckRecords(out);
    }
    close(fd);
    return 0;
}
