#include "platform/dir_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/unit/temp_dir.h"

namespace {

struct Seen {
    std::string name;
    uint64_t size;
    ino_t inode;
    bool directory;

    bool operator==(const Seen& other) const {
        return name == other.name && size == other.size && inode == other.inode &&
               directory == other.directory;
    }
};

// What readdir and lstat tell of folder, in the directory's own order.
std::vector<Seen> ReadDirOrder(const std::string& folder) {
    std::vector<Seen> out;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return out;
    while (const struct dirent* d = readdir(dir)) {
        std::string name = d->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        if (fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        bool directory = S_ISDIR(st.st_mode);
        out.push_back({name, directory ? 0 : static_cast<uint64_t>(st.st_size), st.st_ino, directory});
    }
    closedir(dir);
    return out;
}

}  // namespace

// Enough entries for several getdents64 batches, each looked at in inode
// order and shared out among threads: every entry comes back once, in the
// directory's order, with its own size and inode.
TEST(DirList, ReturnsEntriesInDirectoryOrderWithTheirOwnStats) {
    TempDir dir;
    for (int i = 0; i < 6000; ++i) {
        std::string path = dir.path() + "/entry_" + std::to_string(i);
        if (i % 500 == 7) {
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
            continue;
        }
        int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, i * 3 + 1), 0);
        close(fd);
    }
    ASSERT_EQ(symlink("entry_1", (dir.path() + "/link").c_str()), 0);
    const std::vector<Seen> expected = ReadDirOrder(dir.path());
    ASSERT_EQ(expected.size(), 6001u);
    for (unsigned threads : {1u, 8u}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        DirList list(DosAttributes(), threads);
        ASSERT_TRUE(list.Open(AT_FDCWD, dir.path().c_str()));
        std::vector<Seen> seen;
        DirListEntry entry;
        while (list.Next(entry)) seen.push_back({entry.Name, entry.Size, entry.Inode, entry.IsDirectory});
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i)
            ASSERT_TRUE(seen[i] == expected[i])
                << "entry " << i << ": " << seen[i].name << " for " << expected[i].name;
    }
}
