#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "catalog/archive_folders.h"
#include "catalog/archive_lister.h"
#include "catalog/datentraeger_data.h"
#include "catalog/disc_scanner.h"
#include "catalog/entry_list.h"
#include "catalog/new_disc.h"
#include "tests/unit/temp_dir.h"
#include "tests/unit/whole_file.h"

namespace {

bool HaveTools() {
    return std::system(
               "(command -v zip && command -v 7z && command -v tar && command -v zstd && "
               "command -v python3) >/dev/null 2>&1") == 0;
}

bool Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::vector<std::string> Records(const EntryList& list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.Count(); ++i) out.emplace_back(list.Get(i));
    return out;
}

// Records without a file's last field, the attributes (7z keeps no modes).
std::vector<std::string> WithoutAttributes(const EntryList& list) {
    std::vector<std::string> out;
    for (std::string record : Records(list)) {
        size_t fields = 1;
        for (char c : record) fields += c == EntryList::kSeparator;
        if (fields == 7) record.resize(record.rfind(EntryList::kSeparator));
        out.push_back(record);
    }
    return out;
}

// Depth, kind and name of every record: the shape of a tree.
std::vector<std::string> Shape(const EntryList& list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.Count(); ++i)
        out.push_back(std::string(list.Field(i, 1)) + " " + std::string(list.Field(i, 2)) + " " +
                      std::string(list.Field(i, 3)));
    return out;
}

void SetTime(const std::string& path, time_t when) {
    struct timespec times[2] = {{when, 0}, {when, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Long, upper-case and non-Latin names, sizes across a KB, times, nesting
// and an empty folder.
std::string MakeTree(const std::string& at) {
    WriteWholeFile(at + "/A long name with spaces.txt", "hi");
    WriteWholeFile(at + "/DOCS/NOTES.DOC", std::string(5000, 'n'));
    WriteWholeFile(at + "/\xD0\x9F\xD1\x80\xD0\xB8/\xE6\x97\xA5\xE6\x9C\xAC.txt", "x");
    WriteWholeFile(at + "/deep/a/b/c/leaf.txt", std::string(1024, 'l'));
    mkdir((at + "/empty folder").c_str(), 0755);
    SetTime(at + "/DOCS/NOTES.DOC", 1'000'000'000);
    SetTime(at + "/deep/a/b/c/leaf.txt", 1'100'000'000);
    return at;
}

// Archives a tool has no switch for, written byte by byte.
const char kHostileMaker[] = R"(
import io, struct, sys, tarfile, zipfile
out = sys.argv[1]
def tar(name, members, mode='w'):
    with tarfile.open(out + '/' + name, mode) as t:
        for path, size in members:
            info = tarfile.TarInfo(path)
            info.size = size
            t.addfile(info, io.BytesIO(b'x' * size) if size < 4096 else None)
tar('control.tar', [('fine.txt', 1), ('bad\x07name.txt', 1)])
tar('absolute.tar', [('/etc/passwd.copy', 1)])
tar('parent.tar', [('a/../../outside.txt', 1)])
tar('bomb.tar.xz', [('huge.bin', 1 << 36)], 'w:xz')
data = io.BytesIO()
with zipfile.ZipFile(data, 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('zeros.bin', b'\0' * 100000)
raw = bytearray(data.getvalue())
local = raw.find(b'PK\x03\x04')
central = raw.find(b'PK\x01\x02')
raw[local + 22:local + 26] = struct.pack('<I', 0xFFFFFFF0)
raw[central + 24:central + 28] = struct.pack('<I', 0xFFFFFFF0)
open(out + '/bomb.zip', 'wb').write(raw)
zip64 = b'PK\x06\x06' + struct.pack('<QHHIIQQQQ', 44, 45, 45, 0, 0, 10**6, 10**6, 46 * 10**6, 0)
locator = b'PK\x06\x07' + struct.pack('<IQI', 0, 0, 1)
end = b'PK\x05\x06' + struct.pack('<HHHHIIH', 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
open(out + '/million.zip', 'wb').write(zip64 + locator + end)
)";

}  // namespace

class ArchiveContents : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveTools()) GTEST_SKIP() << "zip, 7z, tar, zstd or python3 missing";
    }
};

// Each format lists as the scanner reads the tree it was made from, one level
// down (where the archive's own folder puts its entries).
TEST_F(ArchiveContents, EachFormatListsAsItsTreeIsScanned) {
    TempDir dir;
    const std::string tree = MakeTree(dir.path() + "/tree");
    EntryList scanned;
    ASSERT_TRUE(ScanDirectory(tree, scanned, 1));
    ASSERT_EQ(scanned.Count(), 11);
    const struct {
        const char* name;
        const char* make;
    } kCases[] = {
        {"a.zip", "cd TREE && zip -qr OUT ."},
        {"a.7z", "cd TREE && 7z a -bso0 -bsp0 OUT ."},
        {"a.tar", "tar -C TREE -cf OUT ."},
        {"a.tar.gz", "tar -C TREE -czf OUT ."},
        {"a.TBZ2", "tar -C TREE -cjf OUT ."},
        {"a.tar.xz", "tar -C TREE -cJf OUT ."},
        {"a.tar.zst", "tar -C TREE --zstd -cf OUT ."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string archive = dir.path() + "/" + c.name;
        std::string make = c.make;
        make.replace(make.find("TREE"), 4, "'" + tree + "'");
        make.replace(make.find("OUT"), 3, "'" + archive + "'");
        ASSERT_TRUE(Shell(make)) << make;
        ArchiveLister lister;
        EntryList listed;
        ASSERT_TRUE(lister.Read(archive, listed, 1)) << lister.Problem();
        EXPECT_EQ(WithoutAttributes(listed), WithoutAttributes(scanned));
    }
}

// What no sound archive holds leaves it a file, and says why.
TEST_F(ArchiveContents, HostileArchivesAreRefusedWithTheirReason) {
    TempDir dir;
    const std::string& at = dir.path();
    WriteWholeFile(at + "/maker.py", kHostileMaker);
    ASSERT_TRUE(Shell("python3 '" + at + "/maker.py' '" + at + "'"));
    WriteWholeFile(at + "/secret.txt", "very secret");
    ASSERT_TRUE(Shell("cd '" + at + "' && zip -q -P pw encrypted.zip secret.txt"));
    ASSERT_TRUE(Shell("cd '" + at + "' && 7z a -bso0 -bsp0 -ppw encrypted.7z secret.txt"));
    ASSERT_TRUE(Shell("cd '" + at + "' && 7z a -bso0 -bsp0 -ppw -mhe=on headers.7z secret.txt"));
    ASSERT_TRUE(Shell("cd '" + at + "' && zip -q whole.zip secret.txt maker.py"));
    const std::string whole = ReadWholeFile(at + "/whole.zip");
    WriteWholeFile(at + "/truncated.zip", whole.substr(0, whole.size() / 2));
    WriteWholeFile(at + "/junk.rar", "Rar!\x1a\x07 but nothing more");
    ASSERT_EQ(mkfifo((at + "/pipe.tar").c_str(), 0644), 0);

    const struct {
        const char* name;
        const char* problem;
    } kCases[] = {
        {"control.tar", "a name holds a control character"},
        {"absolute.tar", "an entry has an absolute path"},
        {"parent.tar", "an entry leads out of the archive (\"..\")"},
        {"bomb.tar.xz", "it unpacks to far more than its own size (an archive bomb)"},
        {"bomb.zip", "it unpacks to far more than its own size (an archive bomb)"},
        {"million.zip", "it holds too many entries"},
        {"encrypted.zip", "it is encrypted"},
        {"encrypted.7z", "it is encrypted"},
        {"headers.7z", "it is encrypted"},
        {"truncated.zip", "it is damaged"},
        {"junk.rar", "it is damaged or no archive"},
        {"pipe.tar", "it is no plain file"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ArchiveLister lister;
        EntryList listed;
        EXPECT_FALSE(lister.Read(at + "/" + c.name, listed, 1));
        EXPECT_EQ(lister.Problem(), c.problem);
        EXPECT_EQ(listed.Count(), 0);
    }
}

// On a disc, a listed archive becomes a folder among the subfolders of its
// folder, in their order, and its file record goes; archives that cannot be
// listed (and links) stay files, each with a note. Upper-case names, which
// are recorded in another case, are found on the disc all the same. Off, the
// disc is read exactly as the scanner reads it.
TEST_F(ArchiveContents, ArchivesOnADiscBecomeFolders) {
    TempDir dir;
    const std::string disc = dir.path() + "/disc";
    WriteWholeFile(disc + "/Alpha/a.txt", "a");
    WriteWholeFile(disc + "/Zeta/z.txt", "z");
    WriteWholeFile(disc + "/readme.txt", "r");
    WriteWholeFile(dir.path() + "/in/inner/one.txt", "1");
    WriteWholeFile(dir.path() + "/in/two.txt", "22");
    ASSERT_TRUE(Shell("cd '" + dir.path() + "/in' && zip -qr '" + disc + "/Pack.zip' ."));
    mkdir((disc + "/DATA").c_str(), 0755);
    ASSERT_TRUE(Shell("tar -C '" + dir.path() + "/in' -czf '" + disc + "/DATA/OLD.TGZ' two.txt"));
    WriteWholeFile(disc + "/broken.zip", "PK\x03\x04 and then nothing");
    ASSERT_EQ(symlink("Pack.zip", (disc + "/link.zip").c_str()), 0);

    SDatentraegerData off;
    ASSERT_TRUE(ReadDiscContents(disc, off));
    EntryList scanned;
    ASSERT_TRUE(ScanDirectory(disc, scanned));
    EXPECT_EQ(Records(*off.Entries), Records(scanned));

    SDatentraegerData on;
    ArchiveListing archives;
    archives.Enabled = true;
    ASSERT_TRUE(ReadDiscContents(disc, on, nullptr, nullptr, &archives));
    const std::vector<std::string> expected = {"0 1 Alpha",    "1 0 a.txt",     "0 1 Data",  "1 1 Old.tgz",
                                               "2 0 two.txt",  "0 1 Pack.zip",  "1 1 inner", "2 0 one.txt",
                                               "1 0 two.txt",  "0 1 Zeta",      "1 0 z.txt", "0 0 broken.zip",
                                               "0 0 link.zip", "0 0 readme.txt"};
    EXPECT_EQ(Shape(*on.Entries), expected);
    EXPECT_STREQ(on.Used(), off.Used());
    ASSERT_EQ(archives.Notes.size(), 2u);
    EXPECT_EQ(archives.Notes[0].Path, "/broken.zip");
    EXPECT_EQ(archives.Notes[0].Problem, "it is damaged");
    EXPECT_EQ(archives.Notes[1].Path, "/link.zip");
    EXPECT_EQ(archives.Notes[1].Problem, "it is a symbolic link");

    // Nothing to list: the records stay as the scanner wrote them.
    EntryList alpha;
    ASSERT_TRUE(ScanDirectory(disc + "/Alpha", alpha));
    std::vector<ArchiveNote> notes;
    EXPECT_EQ(ListArchiveContents(disc + "/Alpha", alpha, notes), nullptr);
    EXPECT_TRUE(notes.empty());
}
