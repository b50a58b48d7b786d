#include "platform/page_cache_dropper.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/unit/temp_dir.h"
#include "tests/unit/whole_file.h"

namespace {

constexpr size_t kPage = 4096;

// Which pages of the file fd are in the page cache.
std::vector<bool> CachedPages(int fd, size_t size) {
    void* map = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    EXPECT_NE(map, MAP_FAILED);
    std::vector<unsigned char> pages((size + kPage - 1) / kPage);
    EXPECT_EQ(mincore(map, size, pages.data()), 0);
    munmap(map, size);
    std::vector<bool> cached;
    for (unsigned char page : pages) cached.push_back(page & 1);
    return cached;
}

// Cached pages come in folios of up to 2 MiB, each dropped whole or not at all.
constexpr size_t kFolio = size_t(2) << 20;

TEST(PageCacheDropperTest, DropsThePagesPassedAndKeepsTheRest) {
    TempDir dir;
    const std::string path = dir.path() + "/file";
    const size_t size = 8 * kFolio;
    WriteWholeFile(path, std::string(size, 'x'));
    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(fdatasync(fd), 0);  // clean pages only are dropped
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    if (CachedPages(fd, size)[0]) {
        close(fd);
        GTEST_SKIP() << "this file system keeps its pages";
    }
    ASSERT_EQ(ReadWholeFile(path).size(), size);
    const size_t passed = 5 * kFolio + 100;
    {
        PageCacheDropper dropper(fd);
        dropper.Passed(2 * kFolio);
        dropper.Passed(kFolio);  // behind what was passed: nothing more
        dropper.Passed(passed);
    }
    const std::vector<bool> cached = CachedPages(fd, size);
    close(fd);
    for (size_t page = 0; page < cached.size(); ++page) {
        if (page * kPage + kPage <= passed - kFolio) {
            EXPECT_FALSE(cached[page]) << "page " << page;
        } else if (page * kPage >= passed) {
            EXPECT_TRUE(cached[page]) << "page " << page;
        }
    }
}

}  // namespace
