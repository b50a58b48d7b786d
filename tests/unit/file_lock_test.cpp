#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/atomic_file.h"
#include "tests/unit/temp_dir.h"
#include "tests/unit/whole_file.h"

namespace {

// Appends a line to the file the way a save does: read, add, replace.
bool AppendBySaving(const std::string& path, const std::string& line) {
    FileLock lock;
    std::string problem;
    if (!lock.Acquire(path, problem)) return false;
    std::string content = ReadWholeFile(path);
    usleep(2000);  // the window in which an unlocked save loses the other's line
    content += line + "\n";
    if (!WriteFileAtomically(path, content.data(), content.size())) return false;
    lock.Keep();
    return true;
}

}  // namespace

TEST(FileLock, SavesThatHoldTheLockKeepEachOthersChanges) {
    TempDir dir;
    const std::string path = dir.path() + "/shared.cat";
    const int kWriters = 4, kRounds = 10;
    pid_t children[kWriters];
    for (int w = 0; w < kWriters; ++w) {
        children[w] = fork();
        ASSERT_GE(children[w], 0);
        if (children[w] == 0) {
            bool ok = true;
            for (int r = 0; r < kRounds && ok; ++r) ok = AppendBySaving(path, std::to_string(w * 100 + r));
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::istringstream lines(ReadWholeFile(path));
    int count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    EXPECT_EQ(count, kWriters * kRounds) << "a save lost another one's line";
}

TEST(FileLock, AFileMadeForTheLockGoesUnlessKept) {
    TempDir dir;
    const std::string path = dir.path() + "/new.cat";
    std::string problem;
    {
        FileLock lock;
        ASSERT_TRUE(lock.Acquire(path, problem)) << problem;
        EXPECT_TRUE(lock.Created());
    }
    EXPECT_FALSE(std::ifstream(path).good()) << "a failed command left an empty catalogue";
    {
        FileLock lock;
        ASSERT_TRUE(lock.Acquire(path, problem));
        lock.Keep();
    }
    EXPECT_TRUE(std::ifstream(path).good());
    ASSERT_EQ(mkfifo((dir.path() + "/fifo").c_str(), 0600), 0);
    FileLock lock;
    EXPECT_FALSE(lock.Acquire(dir.path() + "/fifo", problem));
    EXPECT_EQ(problem, dir.path() + "/fifo: not a regular file");
}
