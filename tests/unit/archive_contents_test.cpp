#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/archive_directory_check.h"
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
    // Even seconds throughout: the DOS times of rar keep no odd ones.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(at)) {
        struct stat st;
        if (lstat(entry.path().c_str(), &st) == 0) SetTime(entry.path().string(), st.st_mtime & ~time_t{1});
    }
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

// A RAR 4 archive of a tree (python3 rar4_maker.py TREE OUT), written byte by byte as
// no free tool writes one: every folder and file, the files stored.
const char kRarMaker[] = R"(
import os, struct, sys, time, zlib
tree, out = sys.argv[1], sys.argv[2]
def block(kind, flags, body):
    head = struct.pack('<BHH', kind, flags, 7 + len(body)) + body
    return struct.pack('<H', zlib.crc32(head) & 0xFFFF) + head
def dos_time(seconds):
    t = time.localtime(seconds)
    return ((t.tm_year - 1980) << 25 | t.tm_mon << 21 | t.tm_mday << 16 | t.tm_hour << 11 |
            t.tm_min << 5 | t.tm_sec // 2)
def name_field(name):
    if name.isascii():
        return name.encode(), 0
    # The ASCII form, then each UTF-16 unit in full (flag bits 10).
    units = name.encode('utf-16-le')
    field = ''.join(c if c.isascii() else '_' for c in name).encode() + b'\0\0'
    for at in range(0, len(units), 8):
        field += b'\xaa' + units[at:at + 8]
    return field, 0x200
def entry(path, is_dir):
    st = os.stat(os.path.join(tree, path))
    data = b'' if is_dir else open(os.path.join(tree, path), 'rb').read()
    name, flags = name_field(path)
    mode = 0o40755 if is_dir else 0o100644
    body = struct.pack('<IIBIIBBHI', len(data), len(data), 3, zlib.crc32(data), dos_time(st.st_mtime), 20, 0x30,
                       len(name), mode) + name
    return block(0x74, 0x8000 | flags | (0xE0 if is_dir else 0), body) + data
parts = [b'Rar!\x1a\x07\x00', block(0x73, 0, struct.pack('<HI', 0, 0))]
for root, dirs, files in os.walk(tree):
    dirs.sort()
    for name in dirs:
        parts.append(entry(os.path.relpath(os.path.join(root, name), tree), True))
    for name in sorted(files):
        parts.append(entry(os.path.relpath(os.path.join(root, name), tree), False))
parts.append(block(0x7B, 0x4000, b''))
open(out, 'wb').write(b''.join(parts))
)";

// The same in RAR 5: variable-length numbers, a CRC32 of each header, Unix
// times.
const char kRar5Maker[] = R"(
import os, struct, sys, zlib
tree, out = sys.argv[1], sys.argv[2]
def vint(v):
    out = bytearray()
    while True:
        out.append(v & 0x7F | (0x80 if v > 0x7F else 0))
        v >>= 7
        if not out[-1] & 0x80:
            return bytes(out)
def block(fields, data=b''):
    head = vint(len(fields)) + fields
    return struct.pack('<I', zlib.crc32(head)) + head + data
def entry(path, is_dir):
    st = os.stat(os.path.join(tree, path))
    data = b'' if is_dir else open(os.path.join(tree, path), 'rb').read()
    name = path.encode()
    mode = 0o40755 if is_dir else 0o100644
    fields = (vint(2) + vint(0x0002) + vint(len(data)) + vint(0x0006 | (1 if is_dir else 0)) +
              vint(len(data)) + vint(mode) + struct.pack('<II', int(st.st_mtime), zlib.crc32(data)) +
              vint(0) + vint(1) + vint(len(name)) + name)
    return block(fields, data)
parts = [b'Rar!\x1a\x07\x01\x00', block(vint(1) + vint(0) + vint(0))]
for root, dirs, files in os.walk(tree):
    dirs.sort()
    for name in dirs:
        parts.append(entry(os.path.relpath(os.path.join(root, name), tree), True))
    for name in sorted(files):
        parts.append(entry(os.path.relpath(os.path.join(root, name), tree), False))
parts.append(block(vint(5) + vint(0) + vint(0)))
open(out, 'wb').write(b''.join(parts))
)";

// 7z archives of empty files written header and all, packed by LZMA, LZMA2,
// stored, or plain; claim gives the header's unpacked size, raw a header of
// its own.
const char kSevenZipMaker[] = R"(
import lzma, struct, sys, zlib
out = sys.argv[1]
def number(v):
    for n in range(8):
        if v < 1 << (7 * (n + 1)):
            return bytes([(0xFF00 >> n) & 0xFF | v >> (8 * n)]) + (v & ((1 << 8 * n) - 1)).to_bytes(n, 'little')
    return b'\xff' + v.to_bytes(8, 'little')
def bits(count):
    return b'\xff' * (count // 8) + (bytes([(0xFF00 >> (count % 8)) & 0xFF]) if count % 8 else b'')
def prop(pid, data):
    return bytes([pid]) + number(len(data)) + data
def files(count):
    names = b''.join(('f%07d' % i).encode('utf-16-le') + b'\0\0' for i in range(count))
    mtime = struct.pack('<Q', 131000000000000000) * count
    return (b'\x01\x05' + number(count) + prop(0x0E, bits(count)) + prop(0x0F, bits(count)) +
            prop(0x11, b'\0' + names) + prop(0x14, b'\x01\0' + mtime) + b'\0\0')
def write(name, count, coder='lzma', claim=None, raw=None):
    header = raw or files(count)
    packed, nxt = b'', header
    if coder != 'plain':
        filters = lambda fid: [{'id': fid, 'preset': 1, 'dict_size': 1 << 20}]
        method, props, packed = {
            'lzma': lambda: (b'\x03\x01\x01', b'\x5d' + struct.pack('<I', 1 << 20),
                             lzma.compress(header, format=lzma.FORMAT_RAW, filters=filters(lzma.FILTER_LZMA1))),
            'lzma2': lambda: (b'\x21', b'\x10',
                              lzma.compress(header, format=lzma.FORMAT_RAW, filters=filters(lzma.FILTER_LZMA2))),
            'copy': lambda: (b'\x00', b'', header)}[coder]()
        coders = number(1) + bytes([len(method) | (0x20 if props else 0)]) + method
        coders += number(len(props)) + props if props else b''
        nxt = (b'\x17\x06' + number(0) + number(1) + b'\x09' + number(len(packed)) + b'\0' +
               b'\x07\x0b' + number(1) + b'\0' + coders + b'\x0c' + number(claim or len(header)) +
               b'\x0a\x01' + struct.pack('<I', zlib.crc32(header)) + b'\0\0')
    start = struct.pack('<QQI', len(packed), len(nxt), zlib.crc32(nxt))
    with open(out + '/' + name, 'wb') as f:
        f.write(b'7z\xbc\xaf\x27\x1c\0\x04' + struct.pack('<I', zlib.crc32(start)) + start + packed + nxt)
for arg in sys.argv[2:]:
    exec(arg)
)";

// Runs the Python lines writes (calls of write()) to make 7z files in at.
bool MakeSevenZips(const std::string& at, const std::string& writes) {
    WriteWholeFile(at + ".maker.py", kSevenZipMaker);
    return Shell("python3 '" + at + ".maker.py' '" + at + "' " + writes);
}

// The verdict on the archive at path with at most maxEntries entries.
bool DirectoryFits(const std::string& path, uint64_t maxEntries) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) {
        ADD_FAILURE() << "cannot open " << path;
        return true;
    }
    const bool fits = ArchiveDirectoryFits(fd, st.st_size, maxEntries);
    close(fd);
    return fits;
}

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
        {"a.rar", "python3 MAKERS/rar4_maker.py TREE OUT"},
        {"a5.rar", "python3 MAKERS/rar5_maker.py TREE OUT"},
    };
    WriteWholeFile(dir.path() + "/rar4_maker.py", kRarMaker);
    WriteWholeFile(dir.path() + "/rar5_maker.py", kRar5Maker);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string archive = dir.path() + "/" + c.name;
        std::string make = c.make;
        make.replace(make.find("TREE"), 4, "'" + tree + "'");
        make.replace(make.find("OUT"), 3, "'" + archive + "'");
        if (make.find("MAKERS") != std::string::npos) make.replace(make.find("MAKERS"), 6, dir.path());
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
    ASSERT_TRUE(MakeSevenZips(
        at,
        "\"write('huge-header.7z', 3, claim=1 << 40)\" "
        "\"write('million-plain.7z', 0, 'plain', raw=b'\\x01\\x05' + number(10**6) + b'\\0\\0')\" "
        "\"write('folders.7z', 0, 'plain', raw=b'\\x01\\x04\\x07\\x0b' + number(10**6) + b'\\0' * 9)\""));
    // A header cut by the end of the file that counts 76 924 610 folders.
    ASSERT_TRUE(
        Shell("(echo "
              "'N3q8ryccAATSMhy/agAAAAAAAAAgAAAAAAAAAAoQd/0BAARhCmJiCgAAAIEzB64AABAA7UE+AAAAZC/6Vcx0HYlwsX4a/"
              "8bI/Njrq/G5KOQN4OaKapaK/vypXoOPwAMxUK/6fXNjHxofMzeqtGyf0xluD9aENLXLGfF+c+QQyyf5g9jaOv/"
              "uAAAAFwYJAQlhAAcL5MLGlQAA' | base64 -d > '" +
              at + "/cut-header.7z')"));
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
        {"huge-header.7z", "it holds too many entries"},
        {"million-plain.7z", "it holds too many entries"},
        {"folders.7z", "it holds too many entries"},
        {"cut-header.7z", "it holds too many entries"},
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

// The entries of a 7z are counted from its header before libarchive reads
// it, however it was written (solid or a folder per file, the header packed
// by LZMA, LZMA2, stored or plain): its own count fits, one fewer does not.
// An encrypted header cannot be counted and is left to libarchive.
TEST_F(ArchiveContents, SevenZipEntriesAreCountedFromTheHeader) {
    TempDir dir;
    const std::string& at = dir.path();
    const std::string tree = MakeTree(at + "/tree");
    const uint64_t entries = 11;
    const std::pair<const char*, const char*> kMade[] = {
        {"solid.7z", ""},
        {"apart.7z", "-ms=off"},
        {"plain.7z", "-mhc=off"},
        {"plain-apart.7z", "-mhc=off -ms=off"},
        {"bzip2.7z", "-m0=bzip2 -mhc=off -ms=off"},
        {"stored.7z", "-m0=copy -mhc=off"},
    };
    for (const auto& [name, switches] : kMade) {
        std::string make = "cd '" + tree + "' && 7z a -bso0 -bsp0 ";
        make.append(switches).append(" '").append(at).append("/").append(name).append("' .");
        ASSERT_TRUE(Shell(make)) << make;
    }
    ASSERT_TRUE(MakeSevenZips(at, "\"write('lzma2.7z', 11, 'lzma2')\" \"write('copy.7z', 11, 'copy')\""));
    for (const char* name : {"solid.7z", "apart.7z", "plain.7z", "plain-apart.7z", "bzip2.7z", "stored.7z",
                             "lzma2.7z", "copy.7z"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(DirectoryFits(at + "/" + name, entries));
        EXPECT_FALSE(DirectoryFits(at + "/" + name, entries - 1));
    }
    ASSERT_TRUE(Shell("cd '" + tree + "' && 7z a -bso0 -bsp0 -ppw -mhe=on '" + at + "/locked.7z' ."));
    EXPECT_TRUE(DirectoryFits(at + "/locked.7z", 1));
}

// A 7z of a million empty files is refused from its header, within the
// memory bound: libarchive would build every entry's structure first.
TEST_F(ArchiveContents, AMillionEntrySevenZipIsRefusedWithinTheMemoryBound) {
    TempDir dir;
    const std::string disc = dir.path() + "/disc";
    mkdir(disc.c_str(), 0755);
    WriteWholeFile(disc + "/readme.txt", "r");
    ASSERT_TRUE(MakeSevenZips(disc, "\"write('Million.7z', 10**6)\""));
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rusage before, after;
        getrusage(RUSAGE_SELF, &before);
        SDatentraegerData data;
        ArchiveListing archives;
        archives.Enabled = true;
        std::string out = ReadDiscContents(disc, data, nullptr, nullptr, &archives) ? "read\n" : "failed\n";
        getrusage(RUSAGE_SELF, &after);
        out += std::to_string(after.ru_maxrss - before.ru_maxrss) + "\n";
        for (const std::string& line : Shape(*data.Entries)) out += line + "\n";
        for (const ArchiveNote& note : archives.Notes) out += note.Path + ": " + note.Problem + "\n";
        const bool written = write(report[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
        _exit(written ? 0 : 1);
    }
    close(report[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) out.append(buffer, got);
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const size_t grownAt = out.find('\n') + 1;
    const size_t shapeAt = out.find('\n', grownAt) + 1;
    EXPECT_EQ(out.substr(0, grownAt), "read\n");
    EXPECT_LT(std::stol(out.substr(grownAt)), 64 * 1024) << "KB grown";
    EXPECT_EQ(out.substr(shapeAt),
              "0 0 Million.7z\n0 0 readme.txt\n/Million.7z: it holds too many entries\n");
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
