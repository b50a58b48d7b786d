#include "catalog/disc_scanner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "catalog/entry_list.h"
#include "platform/dir_list.h"
#include "platform/volume_label.h"
#include "tests/unit/temp_dir.h"

namespace {

// Seconds since the epoch of a local wall-clock time.
time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    struct tm tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return mktime(&tm);
}

const time_t kStamp = LocalTime(1997, 8, 12, 14, 30, 12);

void SetTime(const std::string& path, time_t t) {
    struct timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

void MakeFile(const std::string& path, uint64_t size, time_t t = kStamp, mode_t mode = 0644) {
    int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);  // sparse, so huge sizes cost nothing
    close(fd);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    SetTime(path, t);
}

void MakeDir(const std::string& path) {
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path;
}

std::string Record(std::initializer_list<const char*> fields) {
    std::string out;
    for (const char* f : fields) {
        if (!out.empty() || f != *fields.begin()) out.push_back('\x01');
        out += f;
    }
    return out;
}

std::vector<std::string> Scan(const std::string& folder, int depth = 0, bool* ok = nullptr,
                              const ScanOptions& options = ScanOptions()) {
    EntryList list;
    bool read = ScanDirectory(folder, list, depth, nullptr, nullptr, options);
    if (ok) *ok = read;
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.Count(); ++i) out.push_back(list.Get(i));
    return out;
}

// The fds the process holds (the listing's own included).
int OpenFds() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        count += entry.is_symlink();
    return count;
}

}  // namespace

TEST(DiscScanner, WritesPreOrderWithSortedGroups) {
    TempDir dir;
    const std::string& r = dir.path();
    MakeDir(r + "/data");
    MakeDir(r + "/data/images");
    MakeFile(r + "/data/images/BEACH.JPG", 115000);
    MakeFile(r + "/data/notes.txt", 10);
    MakeDir(r + "/Archive");  // sorts before "data" without regard to case
    MakeDir(r + "/empty");
    MakeDir(r + "/ReCyClEd");  // skipped with everything inside
    MakeFile(r + "/ReCyClEd/lost.txt", 1);
    MakeFile(r + "/recycled", 1);  // a file of that name too
    MakeFile(r + "/README.TXT", 2047);
    MakeFile(r + "/b.txt", 0);
    MakeFile(r + "/A.txt", 0);
    ASSERT_EQ(symlink("data", (r + "/link").c_str()), 0);  // a link is a file, never followed
    SetTime(r + "/link", kStamp);

    const std::vector<std::string> expected = {
        Record({"0", "1", "Archive"}),
        Record({"0", "1", "data"}),
        Record({"1", "1", "images"}),
        Record({"2", "0", "Beach.jpg", "113", "19970812", "143012", ""}),
        Record({"1", "0", "notes.txt", "1", "19970812", "143012", ""}),
        Record({"0", "1", "empty"}),
        Record({"0", "0", "A.txt", "1", "19970812", "143012", ""}),
        Record({"0", "0", "b.txt", "1", "19970812", "143012", ""}),
        Record({"0", "0", "link", "1", "19970812", "143012", ""}),
        Record({"0", "0", "Readme.txt", "2", "19970812", "143012", ""}),
    };
    EXPECT_EQ(Scan(r), expected);
}

TEST(DiscScanner, SizeTextIsKilobytesPlusOneIn64Bits) {
    TempDir dir;
    struct Case {
        uint64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "1"}, {1023, "1"}, {1024, "2"}, {1048576, "1025"}, {5ull << 30, "5242881"},  // 5 GiB
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        MakeFile(dir.path() + "/s" + std::to_string(c.bytes), c.bytes);
        expected.push_back("s" + std::to_string(c.bytes) + "=" + c.text);
    }
    EntryList list;
    ASSERT_TRUE(ScanDirectory(dir.path(), list, 0));
    std::vector<std::string> seen;
    for (int32_t i = 0; i < list.Count(); ++i)
        seen.push_back(std::string(list.Field(i, 3)) + "=" + std::string(list.Field(i, 4)));
    std::sort(expected.begin(), expected.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, expected);
}

TEST(DiscScanner, LocalTimeAtTwoSecondResolution) {
    TempDir dir;
    MakeFile(dir.path() + "/a", 1, LocalTime(2003, 1, 2, 13, 45, 58));
    MakeFile(dir.path() + "/b", 1, LocalTime(2003, 1, 2, 13, 45, 59));
    MakeFile(dir.path() + "/c", 1, LocalTime(2021, 12, 31, 23, 59, 59));
    MakeFile(dir.path() + "/d", 1, LocalTime(1975, 6, 1, 12, 0, 0));  // before DOS time began
    EntryList list;
    ASSERT_TRUE(ScanDirectory(dir.path(), list, 0));
    ASSERT_EQ(list.Count(), 4);
    const char* expected[4][2] = {
        {"20030102", "134558"}, {"20030102", "134558"}, {"20211231", "235958"}, {"19800101", "000000"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.Field(i, 5), expected[i][0]) << i;
        EXPECT_EQ(list.Field(i, 6), expected[i][1]) << i;
    }
}

TEST(DiscScanner, AttributesFromModeAndName) {
    TempDir dir;
    const std::string& r = dir.path();
    MakeFile(r + "/plain", 1, kStamp, 0644);
    MakeFile(r + "/locked", 1, kStamp, 0444);
    MakeFile(r + "/.dot", 1, kStamp, 0644);
    MakeFile(r + "/.both", 1, kStamp, 0555);
    MakeFile(r + "/ownerwrite", 1, kStamp, 0200);  // any write bit means writable
    MakeDir(r + "/.hiddendir");
    EntryList list;
    ASSERT_TRUE(ScanDirectory(r, list, 0));
    // The hidden directory is there once, as a directory.
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(std::string(list.Get(0)), Record({"0", "1", ".hiddendir"}));
    struct Case {
        const char* name;
        const char* letters;
    } cases[] = {{".both", "RH"}, {".dot", "H"}, {"locked", "R"}, {"ownerwrite", ""}, {"plain", ""}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.Field(i + 1, 3), cases[i].name);
        EXPECT_EQ(list.Field(i + 1, 7), cases[i].letters) << cases[i].name;
    }
}

TEST(DiscScanner, NamesStayUtf8WithoutRecordBreakers) {
    TempDir dir;
    const std::string& r = dir.path();
    MakeFile(r + "/ÜBER.TXT", 1);
    MakeFile(r + "/line\nbreak\x01.txt", 1);
    MakeFile(r + "/caf\xE9", 1);  // not UTF-8: read as Windows-1252
    MakeFile(r + "/€", 1);
    MakeFile(r + "/中", 1);
    MakeFile(r + "/КИНО.MP3", 1);
    MakeFile(r + "/Āb", 1);
    MakeFile(r + "/Ac", 1);
    EntryList list;
    ASSERT_TRUE(ScanDirectory(r, list, 0));
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.Count(); ++i) names.emplace_back(list.Field(i, 3));
    // Windows-1252 names in their byte order as always (€ is 0x80, Ü 0xDC); Ā
    // sorts as A; letters without a Windows-1252 base after all of them.
    const std::vector<std::string> expected = {"Āb", "Ac",       "café",     "line?break?.txt",
                                               "€",  "Über.txt", "Кино.mp3", "中"};
    EXPECT_EQ(names, expected);
}

TEST(DiscScanner, DepthArgumentAndEmptyFolder) {
    TempDir dir;
    MakeDir(dir.path() + "/sub");
    MakeFile(dir.path() + "/sub/x", 1);
    EXPECT_EQ(Scan(dir.path(), 3),
              (std::vector<std::string>{Record({"3", "1", "sub"}),
                                        Record({"4", "0", "x", "1", "19970812", "143012", ""})}));
    bool ok = false;
    EXPECT_TRUE(Scan(dir.path() + "/sub/", 0, &ok).size() == 1 && ok);
    EXPECT_TRUE(Scan(dir.path() + "/sub/x", 0, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Scan(dir.path() + "/missing", 0, &ok).empty());
    EXPECT_FALSE(ok);
}

TEST(DiscScanner, DeepTreeNeedsNoRecursionOrLongPaths) {
    TempDir dir;
    // 10 000 levels: far beyond PATH_MAX and the fd limit if either were used.
    const int kDepth = 10000;
    int fd = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int i = 0; i < kDepth; ++i) {
        ASSERT_EQ(mkdirat(fd, "d", 0755), 0);
        if (i == 5000) close(openat(fd, "side.txt", O_CREAT | O_WRONLY, 0644));
        int child = openat(fd, "d", O_RDONLY | O_DIRECTORY);
        close(fd);
        ASSERT_GE(child, 0);
        fd = child;
    }
    close(openat(fd, "bottom.txt", O_CREAT | O_WRONLY, 0644));
    close(fd);

    EntryList list;
    ASSERT_TRUE(ScanDirectory(dir.path(), list, 0));
    ASSERT_EQ(list.Count(), kDepth + 2);
    for (int i = 0; i < kDepth; ++i) {
        ASSERT_EQ(list.Field(i, 1), std::to_string(i));
        ASSERT_EQ(list.Field(i, 2), "1");
    }
    // The bottom file comes right after the last directory, the side file
    // after the whole subtree of its own directory.
    EXPECT_EQ(list.Field(kDepth, 3), "bottom.txt");
    EXPECT_EQ(list.Field(kDepth, 1), std::to_string(kDepth));
    EXPECT_EQ(list.Field(kDepth + 1, 3), "side.txt");
    EXPECT_EQ(list.Field(kDepth + 1, 1), "5000");

    // Removing the tree recursively would run out of fds; lift the chain up
    // one level at a time instead.
    int top = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(top, 0);
    while (faccessat(top, "d/d", F_OK, AT_SYMLINK_NOFOLLOW) == 0) {
        unlinkat(top, "d/side.txt", 0);
        ASSERT_EQ(renameat(top, "d/d", top, "next"), 0);
        ASSERT_EQ(unlinkat(top, "d", AT_REMOVEDIR), 0);
        ASSERT_EQ(renameat(top, "next", top, "d"), 0);
    }
    close(top);
}

TEST(DiscScanner, UnreadableDirectoryContributesNothing) {
    TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    MakeDir(dir.path() + "/closed");
    MakeFile(dir.path() + "/closed/secret", 1);
    MakeFile(dir.path() + "/open", 1);
    ASSERT_EQ(chmod((dir.path() + "/closed").c_str(), 0), 0);
    const std::vector<std::string> expected = {Record({"0", "1", "closed"}),
                                               Record({"0", "0", "open", "1", "19970812", "143012", ""})};
    if (geteuid() != 0) {
        EXPECT_EQ(Scan(dir.path(), 0, nullptr, {1}), expected);
        EXPECT_EQ(Scan(dir.path(), 0, nullptr, {4}), expected);
    } else {
        // Root reads every directory: scan as an unprivileged user in a child.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
            _exit(Scan(dir.path(), 0, nullptr, {1}) == expected &&
                          Scan(dir.path(), 0, nullptr, {4}) == expected
                      ? 0
                      : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot drop privileges";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "an unreadable directory changed the records";
    }
    chmod((dir.path() + "/closed").c_str(), 0755);
}

namespace {
struct RecordingProgress : ScanProgress {
    std::vector<std::string> folders;
    int statuses = 0;
    std::string lastStatus;
    int events = 0;
    void Reading(const std::string& folder, int32_t) override { folders.push_back(folder); }
    void Status(const char* text) override {
        ++statuses;
        lastStatus = text;
    }
    void ProcessPendingEvents() override { ++events; }
};
}  // namespace

TEST(DiscScanner, ReportsProgressPerDirectoryAndEntry) {
    TempDir dir;
    MakeDir(dir.path() + "/a");
    MakeDir(dir.path() + "/a/b");
    MakeFile(dir.path() + "/a/f", 1);
    MakeFile(dir.path() + "/RECYCLED", 1);
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        RecordingProgress progress;
        EntryList list;
        ASSERT_TRUE(ScanDirectory(dir.path(), list, 0, &progress, nullptr, {threads}));
        EXPECT_EQ(list.Count(), 3);
        EXPECT_EQ(progress.folders,
                  (std::vector<std::string>{dir.path(), dir.path() + "/a", dir.path() + "/a/b"}));
        EXPECT_EQ(progress.events, 4);  // every entry of every pass, skipped ones too
        EXPECT_EQ(progress.lastStatus, "Sorting ...");
        EXPECT_GE(progress.statuses, 2);
    }
}

TEST(DiscScanner, StopsSoonAfterItIsCancelled) {
    TempDir dir;
    for (const char* sub : {"/a", "/b", "/c"}) {
        MakeDir(dir.path() + sub);
        for (int i = 0; i < 5; ++i) MakeFile(dir.path() + sub + "/f" + std::to_string(i), 1);
    }
    struct StopAfter : RecordingProgress {
        int limit = 0;
        bool Cancelled() const override { return events >= limit; }
    };
    for (int limit : {1, 8}) {
        for (unsigned threads : {1u, 4u}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, limit " + std::to_string(limit));
            StopAfter progress;
            progress.limit = limit;
            EntryList list;
            const int fds = OpenFds();
            EXPECT_TRUE(ScanDirectory(dir.path(), list, 0, &progress, nullptr, {threads}));
            EXPECT_EQ(OpenFds(), fds) << "a cancelled scan kept fds open";
            EXPECT_EQ(progress.events, limit);  // not one entry read after the request
            EXPECT_LT(list.Count(), 18);
            EXPECT_LE(progress.folders.size(), 2u);
        }
    }
}

TEST(DiscScanner, StaysOnTheFileSystemOfTheFolder) {
    TempDir dir;
    MakeDir(dir.path() + "/mnt");
    MakeFile(dir.path() + "/here", 1);
    // A private mount namespace in a child, so nothing leaks into the system;
    // exit 77 means mounting is not allowed here.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", (dir.path() + "/mnt").c_str(), "tmpfs", 0, nullptr) != 0)
            _exit(77);
        MakeFile(dir.path() + "/mnt/elsewhere", 1);
        const std::vector<std::string> expected = {Record({"0", "1", "mnt"}),
                                                   Record({"0", "0", "here", "1", "19970812", "143012", ""})};
        for (unsigned threads : {1u, 4u})
            if (Scan(dir.path(), 0, nullptr, {threads}) != expected) _exit(1);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace available";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the scan went into the mounted file system";
}

namespace {

// levels directories deep, each holding an empty directory "a", a file "f"
// and the next level "d": every level is read again for "d" after "a".
void MakeDeepTree(const std::string& root, int levels) {
    int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int i = 0; i < levels; ++i) {
        ASSERT_EQ(mkdirat(fd, "a", 0755), 0);
        ASSERT_EQ(mkdirat(fd, "d", 0755), 0);
        close(openat(fd, "f", O_CREAT | O_WRONLY, 0644));
        int child = openat(fd, "d", O_RDONLY | O_DIRECTORY);
        close(fd);
        ASSERT_GE(child, 0);
        fd = child;
    }
    close(fd);
}

}  // namespace

// Each case scans a deep tree in a child under a lowered fd limit: either
// every record is there, or the scan fails and adds nothing.
TEST(DiscScanner, DeepTreeUnderAnFdLimitIsReadWholeOrFails) {
    struct Case {
        int levels;
        int limit;  // fds beyond stdin, stdout and stderr
        bool complete;
    };
    const Case cases[] = {
        {2500, 125, true},  // far deeper than the limit
        {2500, 20, true},   // too few fds to keep one per 64 levels
        {200, 2, true},     // just enough for a directory and its parent
        {200, 1, false},    // not even that
    };
    for (const Case& c : cases) {
        for (unsigned threads : {1u, 4u}) {
            SCOPED_TRACE(std::to_string(c.levels) + " levels, limit " + std::to_string(c.limit) + ", " +
                         std::to_string(threads) + " threads");
            TempDir dir;
            MakeDeepTree(dir.path(), c.levels);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                EntryList list;
                list.Add("already there");
                // The limit bounds fd numbers: only 0 to 2 stay open.
                for (int fd = 3; fd < 4096; ++fd) close(fd);
                rlim_t limit = 3 + static_cast<rlim_t>(c.limit);
                struct rlimit rl = {limit, limit};
                if (setrlimit(RLIMIT_NOFILE, &rl) != 0) _exit(3);
                bool read = ScanDirectory(dir.path(), list, 0, nullptr, nullptr, {threads});
                if (!c.complete) _exit(!read && errno == EMFILE && list.Count() == 1 ? 0 : 1);
                if (!read || list.Count() != 1 + 3 * c.levels) _exit(1);
                // Per level: a, d and its subtree, then f.
                for (int i = 0; i < c.levels; ++i) {
                    if (list.Field(1 + 2 * i, 3) != "a" || list.Field(2 + 2 * i, 3) != "d") _exit(2);
                    if (list.Field(1 + 2 * i, 1) != std::to_string(i)) _exit(2);
                    if (list.Field(list.Count() - 1 - i, 3) != "f") _exit(2);
                    if (list.Field(list.Count() - 1 - i, 1) != std::to_string(i)) _exit(2);
                }
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0)
                << (WEXITSTATUS(status) == 2 ? "records out of order"
                                             : "records lost or failure not reported");
        }
    }
}

// A bind mount has the device of the file system it shows: only the mount
// tells it apart, with the kernel's mount ids or from the mount table.
TEST(DiscScanner, NeverEntersABindMount) {
    for (MountIds mountIds : {MountIds::Use, MountIds::Ignore}) {
        SCOPED_TRACE(mountIds == MountIds::Use ? "mount ids" : "mount table");
        TempDir dir;
        MakeDir(dir.path() + "/tree");
        MakeDir(dir.path() + "/tree/bound");
        MakeFile(dir.path() + "/tree/here", 1);
        MakeDir(dir.path() + "/outside");
        MakeFile(dir.path() + "/outside/elsewhere", 1);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
                mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount((dir.path() + "/outside").c_str(), (dir.path() + "/tree/bound").c_str(), nullptr,
                      MS_BIND, nullptr) != 0)
                _exit(77);
            struct stat outside, tree;
            if (stat((dir.path() + "/tree/bound").c_str(), &outside) != 0 ||
                stat(dir.path().c_str(), &tree) != 0 || outside.st_dev != tree.st_dev)
                _exit(78);
            const std::vector<std::string> expected = {
                Record({"0", "1", "bound"}), Record({"0", "0", "here", "1", "19970812", "143012", ""})};
            for (unsigned threads : {1u, 4u})
                if (Scan(dir.path() + "/tree", 0, nullptr, {threads, mountIds}) != expected) _exit(1);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "bind mounts need root and a mount namespace";
        if (WEXITSTATUS(status) == 78) GTEST_SKIP() << "the bind mount has a device of its own here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the scan went into the bind mount";
    }
}

namespace {

// Builds one of the trees the parallel scan is compared on.
using TreeMaker = void (*)(const std::string& root);

void MakeWideTree(const std::string& root) {
    // Names equal but for case keep the order the directory lists them in.
    for (int d = 0; d < 40; ++d) {
        std::string sub = root + "/" + (d % 2 ? "Dir" : "dir") + std::to_string(d % 20);
        if (d >= 20) sub += "x";
        MakeDir(sub);
        for (int f = 0; f < 60; ++f)
            MakeFile(sub + "/" + (f % 3 ? "file" : "FILE") + std::to_string(f % 30) + (f % 2 ? ".txt" : ""),
                     static_cast<uint64_t>(f) * 1000, kStamp + f * 61);
        MakeDir(sub + "/inner");
        MakeFile(sub + "/inner/leaf", 5);
    }
    for (int f = 0; f < 500; ++f) MakeFile(root + "/top" + std::to_string(f), 1, kStamp - f * 86400);
}

void MakeHostileTree(const std::string& root) {
    MakeDir(root + "/loops");
    ASSERT_EQ(symlink(".", (root + "/loops/self").c_str()), 0);
    ASSERT_EQ(symlink("..", (root + "/loops/up").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (root + "/loops/dangling").c_str()), 0);
    MakeDir(root + "/closed");
    MakeFile(root + "/closed/secret", 1);
    ASSERT_EQ(chmod((root + "/closed").c_str(), 0), 0);
    MakeDir(root + "/names");
    for (const char* name : {"\xff\xfe", "caf\xe9", "tab\there", "new\nline", "\x01soh", "recycled"}) {
        MakeDir(root + "/names/" + name);
        MakeFile(root + "/names/" + name + "/" + name, 3);
    }
    MakeDir(root + "/RECYCLED");
    MakeFile(root + "/RECYCLED/gone", 1);
}

void MakeLongPathTree(const std::string& root) {
    // Deeper than PATH_MAX: what a thread cannot open by path the walk reads
    // from its own fds.
    const std::string level(60, 'n');
    int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int i = 0; i < 90; ++i) {
        ASSERT_EQ(mkdirat(fd, level.c_str(), 0755), 0);
        ASSERT_EQ(mkdirat(fd, "side", 0755), 0);
        close(openat(fd, "f", O_CREAT | O_WRONLY, 0644));
        int child = openat(fd, level.c_str(), O_RDONLY | O_DIRECTORY);
        close(fd);
        ASSERT_GE(child, 0);
        fd = child;
    }
    close(fd);
}

std::vector<std::string> ScanWith(const std::string& folder, unsigned threads, uint64_t& bytes, bool& read) {
    EntryList list;
    read = ScanDirectory(folder, list, 2, nullptr, &bytes, {threads});
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.Count(); ++i) out.push_back(list.Get(i));
    return out;
}

}  // namespace

TEST(DiscScanner, ThreadsReadTheSameRecordsAsOne) {
    const struct {
        const char* name;
        TreeMaker make;
    } trees[] = {
        {"wide", MakeWideTree}, {"hostile", MakeHostileTree}, {"longer than PATH_MAX", MakeLongPathTree}};
    for (const auto& tree : trees) {
        SCOPED_TRACE(tree.name);
        TempDir dir;
        tree.make(dir.path());
        uint64_t oneBytes = 0;
        bool oneRead = false;
        const std::vector<std::string> one = ScanWith(dir.path(), 1, oneBytes, oneRead);
        ASSERT_TRUE(oneRead);
        ASSERT_GT(one.size(), 10u);
        const int fds = OpenFds();
        for (unsigned threads : {2u, 8u}) {
            for (int run = 0; run < 3; ++run) {
                uint64_t bytes = 0;
                bool read = false;
                EXPECT_EQ(ScanWith(dir.path(), threads, bytes, read), one) << threads << " threads";
                EXPECT_TRUE(read);
                EXPECT_EQ(bytes, oneBytes);
            }
        }
        EXPECT_EQ(OpenFds(), fds) << "a scan kept fds open";
        chmod((dir.path() + "/closed").c_str(), 0755);
    }
}

// Entries created, renamed and removed while the threads read: every scan
// ends, and its records still form a tree.
TEST(DiscScanner, ThreadsSurviveEntriesChangingMidScan) {
    TempDir dir;
    MakeWideTree(dir.path());
    std::atomic<bool> done{false};
    std::thread churn([&] {
        for (int i = 0; !done; ++i) {
            std::string a = dir.path() + "/dir" + std::to_string(i % 20);
            std::string b = a + "moved";
            rename(a.c_str(), b.c_str());
            mkdir((a + "new").c_str(), 0755);
            rmdir((a + "new").c_str());
            rename(b.c_str(), a.c_str());
            unlink((a + "/file" + std::to_string(i % 30)).c_str());
        }
    });
    const int fds = OpenFds();
    std::string broken;
    for (int run = 0; run < 20 && broken.empty(); ++run) {
        uint64_t bytes = 0;
        bool read = false;
        std::vector<std::string> records = ScanWith(dir.path(), 4, bytes, read);
        EXPECT_TRUE(read);
        // Only a directory's record may be followed by one a level deeper.
        int deepest = 2;
        std::string previous;
        for (const std::string& record : records) {
            int depth = std::stoi(record.substr(0, record.find('\x01')));
            if (depth < 2 || depth > deepest) {
                broken = previous;
                broken += " then ";
                broken += record;
                break;
            }
            bool directory = record.compare(record.find('\x01'), 3,
                                            "\x01"
                                            "1\x01") == 0;
            deepest = directory ? depth + 1 : depth;
            previous = record;
        }
    }
    done = true;
    churn.join();
    EXPECT_EQ(broken, "");
    EXPECT_EQ(OpenFds(), fds) << "a scan kept fds open";
}

TEST(VolumeLabel, MountPointsOfTheMountTable) {
    const char* mountinfo =
        "22 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "67 22 254:0 /tmp/b /tmp/with\\040blank rw,relatime shared:1 - ext4 /dev/vda rw\n"
        "broken\n";
    EXPECT_EQ(MountPointsOf(mountinfo), (std::vector<std::string>{"/", "/tmp/with blank"}));
}
