#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/recovery_store.h"
#include "platform/regular_file.h"
#include "tests/unit/temp_dir.h"
#include "tests/unit/unprivileged.h"
#include "tests/unit/whole_file.h"

namespace {

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* e = dir ? readdir(dir) : nullptr)
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.insert(e->d_name);
    if (dir) closedir(dir);
    return names;
}

// A folder that "nobody" can enter (the tests may run as root).
struct OpenFolder : TempDir {
    OpenFolder() { chmod(path().c_str(), 0755); }
    std::string File(const char* name) const { return path() + "/" + name; }
};

// The user's data folder, where in-place saves keep their copy first; open to
// "nobody" too.
struct DataFolder : TempDir {
    DataFolder() {
        chmod(path().c_str(), 0777);
        setenv("XDG_DATA_HOME", path().c_str(), 1);
    }
    ~DataFolder() { unsetenv("XDG_DATA_HOME"); }
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(AtomicFile, AFileTheUserMayNotWriteIsNotWritten) {
    struct Case {
        const char* what;
        mode_t mode;
        bool ownedByRoot;  // only when the tests run as root
    } cases[] = {{"mode 0444", 0444, false}, {"mode 0400", 0400, false}, {"someone else's 0644", 0644, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ownedByRoot && geteuid() != 0) continue;
        OpenFolder dir;
        const std::string file = dir.File("locked.cat");
        WriteWholeFile(file, "old");
        ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
        if (geteuid() == 0) {
            ASSERT_EQ(chown(dir.path().c_str(), kNobody, kNobody), 0);
            if (!c.ownedByRoot) {
                ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
            }
        }
        auto refused = [&] {
            std::string problem;
            return !WriteFileAtomically(file, "new", 3, &problem) && Contains(problem, file) &&
                   Contains(problem, std::strerror(EACCES));
        };
        if (!c.ownedByRoot) {
            EXPECT_TRUE(refused()) << "not even root replaces a write-protected file";
        }
        EXPECT_AS_UNPRIVILEGED(refused, "the protected file was written");
        EXPECT_EQ(ReadWholeFile(file), "old");
        EXPECT_EQ(Names(dir.path()), std::set<std::string>{"locked.cat"});
    }
}

TEST(AtomicFile, AWritableFileInAnUnwritableFolderIsWrittenInPlace) {
    DataFolder data;
    OpenFolder dir;
    const std::string file = dir.File("mine.cat");
    WriteWholeFile(file, "old content");
    struct stat before;
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);  // the folder stays root's
    } else {
        ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    }
    EXPECT_AS_UNPRIVILEGED([&] { return WriteFileAtomically(file, "new", 3); }, "the save failed");
    chmod(dir.path().c_str(), 0755);
    struct stat after;
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"mine.cat"});
}

TEST(AtomicFile, OwnerGroupAndModeAreKept) {
    OpenFolder dir;
    const std::string file = dir.File("theirs.cat");
    WriteWholeFile(file, "old");
    const bool root = geteuid() == 0;
    ASSERT_EQ(chmod(file.c_str(), root ? 0600 : 0604), 0);
    if (root) {
        ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
    }
    struct stat before;
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    ASSERT_TRUE(WriteFileAtomically(file, "new", 3));
    struct stat after;
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

TEST(AtomicFile, AFileOfAnotherOwnerThatTheGroupMayWriteKeepsItsOwner) {
    DataFolder data;
    if (geteuid() != 0) GTEST_SKIP() << "needs a file of another owner";
    OpenFolder dir;
    ASSERT_EQ(chown(dir.path().c_str(), kNobody, kNobody), 0);
    const std::string file = dir.File("shared.cat");
    WriteWholeFile(file, "old");
    ASSERT_EQ(chown(file.c_str(), 0, kNobody), 0);  // root's, writable by nobody's group
    ASSERT_EQ(chmod(file.c_str(), 0664), 0);
    EXPECT_AS_UNPRIVILEGED([&] { return WriteFileAtomically(file, "new", 3); }, "the save failed");
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(st.st_uid, 0u) << "the file now belongs to the one who saved it";
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"shared.cat"});
}

TEST(AtomicFile, NamesOfAnyLengthTheFileSystemTakes) {
    OpenFolder dir;
    const std::string name(255, 'n');
    const std::string file = dir.path() + "/" + name;
    ASSERT_TRUE(WriteFileAtomically(file, "first", 5));
    ASSERT_TRUE(WriteFileAtomically(file, "second", 6));
    EXPECT_EQ(ReadWholeFile(file), "second");
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{name});
}

TEST(AtomicFile, AFileWithSeveralLinksIsWrittenInPlace) {
    DataFolder data;
    OpenFolder dir;
    const std::string file = dir.File("a.cat"), other = dir.File("b.cat");
    WriteWholeFile(file, "old old old");
    ASSERT_EQ(link(file.c_str(), other.c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(file, "new", 3));
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(ReadWholeFile(other), "new") << "the other name kept the old content";
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
    EXPECT_TRUE(RecoveryStore::List().empty()) << "the copy of a finished save stays";

    // Without room for the complete copy first, the file is not touched.
    const std::string blocked = data.path() + "/blocked";
    WriteWholeFile(blocked, "a file where the folder would be");
    setenv("XDG_DATA_HOME", blocked.c_str(), 1);
    std::string problem;
    EXPECT_FALSE(WriteFileAtomically(file, "newer", 5, &problem));
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_TRUE(Contains(problem, file + ": no complete copy could be kept first")) << problem;
}

TEST(AtomicFile, OnlyRegularFilesAreReplaced) {
    OpenFolder dir;
    const std::string fifo = dir.File("fifo.cat"), device = dir.File("null.cat");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    std::vector<std::string> targets = {fifo, dir.path()};
    if (geteuid() == 0 && mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back(device);
    alarm(20);  // a write that waits for a reader would hang here
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        struct stat before;
        ASSERT_EQ(stat(target.c_str(), &before), 0);
        std::string problem;
        EXPECT_FALSE(WriteFileAtomically(target, "x", 1, &problem));
        EXPECT_TRUE(Contains(problem, target)) << problem;
        struct stat after;
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    alarm(0);
}

TEST(AtomicFile, KilledSavesLeaveNoTemporaryFile) {
    OpenFolder dir;
    const std::string file = dir.File("big.cat");
    const std::string old = "old\r\n", chunk(65536, 'x');
    const size_t chunks = 160;  // 10 MiB
    WriteWholeFile(file, old);
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AtomicFileWriter out;
            if (!out.Open(file)) _exit(1);
            for (size_t i = 0; i < chunks; ++i) out.Write(chunk);
            _exit(out.Commit() ? 0 : 1);
        }
        usleep(static_cast<useconds_t>(round * 2500));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string now = ReadWholeFile(file);
        EXPECT_TRUE(now == old || now.size() == chunks * chunk.size()) << "a torn file of " << now.size();
    }
    // A save after the killed ones leaves nothing of theirs either.
    ASSERT_TRUE(WriteFileAtomically(file, "done", 4));
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"big.cat"});
}

TEST(AtomicFile, StaleTemporaryFilesOfEndedSavesAreRemoved) {
    OpenFolder dir;
    pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string prefix = AtomicFileWriter::kTemporaryPrefix;
    const std::string stale = prefix + std::to_string(ended) + "-0000beef.tmp";
    const std::string live = prefix + std::to_string(getpid()) + "-0000cafe.tmp";
    const std::string foreign = "notes-123-x.tmp";
    for (const std::string& name : {stale, live, foreign}) WriteWholeFile(dir.path() + "/" + name, "left");
    ASSERT_TRUE(WriteFileAtomically(dir.File("x.cat"), "x", 1));
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"x.cat", live, foreign}));
}

TEST(AtomicFile, FailureNamesTheFileAndTheReason) {
    OpenFolder dir;
    std::string problem;
    const std::string missing = dir.path() + "/no/such/folder/x.cat";
    EXPECT_FALSE(WriteFileAtomically(missing, "x", 1, &problem));
    EXPECT_EQ(problem, missing + ": " + std::strerror(ENOENT));
}

TEST(RegularFile, OnlyRegularFilesAreReadAndTheSizeIsBounded) {
    OpenFolder dir;
    const std::string fifo = dir.File("fifo.ini"), big = dir.File("big.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    WriteWholeFile(big, std::string(1000, 'b'));
    struct Case {
        std::string path;
        size_t limit;
        const char* reason;
    } cases[] = {{fifo, 1 << 20, "not a regular file"},
                 {"/dev/zero", 1 << 20, "not a regular file"},
                 {dir.path(), 1 << 20, "not a regular file"},
                 {big, 999, std::strerror(EFBIG)},
                 {dir.File("missing.ini"), 1 << 20, std::strerror(ENOENT)}};
    alarm(20);  // an open that waits for a FIFO's writer would hang here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string content = "unchanged?", problem;
        EXPECT_FALSE(ReadRegularFile(c.path, c.limit, content, problem));
        EXPECT_EQ(problem, c.path + ": " + c.reason);
    }
    alarm(0);
    std::string content, problem;
    FileIdentity identity;
    ASSERT_TRUE(ReadRegularFile(big, 1000, content, problem, &identity));
    EXPECT_EQ(content, std::string(1000, 'b'));
    EXPECT_TRUE(identity == IdentityOf(big));
    WriteWholeFile(big, std::string(1000, 'c'));  // same size, rewritten
    struct timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
    utimensat(AT_FDCWD, big.c_str(), times, 0);
    EXPECT_FALSE(identity == IdentityOf(big));
}

TEST(RegularFile, SameFileFollowsLinksAndComparesMissingPathsByName) {
    OpenFolder dir;
    const std::string file = dir.File("a.cat"), other = dir.File("b.cat");
    WriteWholeFile(file, "x");
    WriteWholeFile(other, "x");
    ASSERT_EQ(link(file.c_str(), dir.File("hard.cat").c_str()), 0);
    ASSERT_EQ(symlink("a.cat", dir.File("soft.cat").c_str()), 0);
    struct Case {
        std::string a, b;
        bool same;
    } cases[] = {{file, file, true},
                 {file, dir.File("hard.cat"), true},
                 {file, dir.File("soft.cat"), true},
                 {file, dir.path() + "/./a.cat", true},
                 {file, other, false},
                 {dir.File("gone.cat"), dir.File("gone.cat"), true},
                 {dir.File("gone.cat"), file, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(SameFile(c.a, c.b), c.same);
    }
}
