#include "catalog/archive_lister.h"

#include <archive.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include "catalog/archive_tree.h"
#include "catalog/budgeted_image.h"
#include "catalog/entry_list.h"
#include "catalog/image_tree.h"
#include "platform/utf8_ctype_scope.h"
#include "platform/winstr.h"

namespace {

constexpr std::array<std::string_view, 13> kEndings = {".zip",     ".7z",      ".tar", ".tar.gz", ".tgz",
                                                       ".tar.bz2", ".tbz2",    ".tbz", ".rar",    ".tar.xz",
                                                       ".txz",     ".tar.zst", ".tzst"};

// The central directory of a zip is read whole before its first entry: one
// that claims more entries or bytes than a sound archive's is refused first.
constexpr uint64_t kMaxZipDirectoryBytes = 32u << 20;

struct ArchiveCloser {
    void operator()(struct archive* reader) const { archive_read_free(reader); }
};

uint16_t Little16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t Little32(const unsigned char* p) {
    return static_cast<uint32_t>(Little16(p)) | static_cast<uint32_t>(Little16(p + 2)) << 16;
}

uint64_t Little64(const unsigned char* p) {
    return static_cast<uint64_t>(Little32(p)) | static_cast<uint64_t>(Little32(p + 4)) << 32;
}

// What the end record of a zip (and its zip64 form) says of the central
// directory: false when it claims more than the limits.
bool ZipDirectoryFits(int fd, long long fileBytes) {
    constexpr long long kTail = 22 + 65535;
    const long long start = fileBytes > kTail ? fileBytes - kTail : 0;
    std::unique_ptr<unsigned char[]> tail(new unsigned char[static_cast<size_t>(fileBytes - start)]);
    const ssize_t got = pread(fd, tail.get(), static_cast<size_t>(fileBytes - start), start);
    if (got < 22) return true;  // libarchive says what is wrong with it
    for (ssize_t at = got - 22; at >= 0; --at) {
        const unsigned char* end = tail.get() + at;
        if (std::memcmp(end, "PK\x05\x06", 4) != 0) continue;
        uint64_t entries = Little16(end + 10);
        uint64_t bytes = Little32(end + 12);
        if ((entries == 0xFFFF || bytes == 0xFFFFFFFF) && at >= 20 &&
            std::memcmp(end - 20, "PK\x06\x07", 4) == 0) {
            unsigned char zip64[56];
            if (pread(fd, zip64, sizeof zip64, static_cast<off_t>(Little64(end - 20 + 8))) ==
                    static_cast<ssize_t>(sizeof zip64) &&
                std::memcmp(zip64, "PK\x06\x06", 4) == 0) {
                entries = Little64(zip64 + 32);
                bytes = Little64(zip64 + 40);
            }
        }
        return entries <= ArchiveLister::kMaxEntries && bytes <= kMaxZipDirectoryBytes;
    }
    return true;
}

}  // namespace

bool ArchiveLister::HasArchiveName(std::string_view name) {
    for (std::string_view ending : kEndings) {
        if (name.size() <= ending.size()) continue;
        std::string tail(name.substr(name.size() - ending.size()));
        if (CompareNoCaseAscii(tail.c_str(), std::string(ending).c_str()) == 0) return true;
    }
    return false;
}

bool ArchiveLister::Read(const std::string& path, EntryList& out, int depth, ScanProgress* progress) {
    problem_.clear();
    cancelled_ = false;
    // Non-blocking, so that a pipe named like an archive cannot hold the scan.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem_ = fd >= 0          ? "it is no plain file"
                   : errno == ELOOP ? "it is a symbolic link"
                                    : std::strerror(errno);
        if (fd >= 0) close(fd);
        return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const long long fileBytes = st.st_size;
    unsigned char magic[4] = {};
    if (pread(fd, magic, sizeof magic, 0) == 4 && std::memcmp(magic, "PK", 2) == 0 &&
        !ZipDirectoryFits(fd, fileBytes)) {
        close(fd);
        problem_ = "it holds too many entries";
        return false;
    }
    // Reads and seeks: a few per 64 KiB of the file and per entry.
    const long long operations = 8 * (fileBytes >> 16) + 4 * static_cast<long long>(kMaxEntries) + 65536;
    Utf8CtypeScope utf8;
    auto file = std::make_unique<BudgetedImage>(fd, operations, "it is damaged");
    std::unique_ptr<struct archive, ArchiveCloser> reader(archive_read_new());
    struct archive* a = reader.get();
    archive_read_support_format_zip(a);
    archive_read_support_format_7zip(a);
    archive_read_support_format_tar(a);
    archive_read_support_format_gnutar(a);
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
    archive_read_support_filter_gzip(a);
    archive_read_support_filter_bzip2(a);
    archive_read_support_filter_xz(a);
    archive_read_support_filter_zstd(a);
    if (!file->Open(a)) {
        problem_ = "it is damaged or no archive";
        return false;
    }
    ImageTree::Limits limits;
    limits.MaxEntries = kMaxEntries;
    limits.MaxNameBytes = kMaxNameBytes;
    ImageTree tree(limits);
    ArchiveTreeChecks checks;
    checks.RefuseEscapes = true;
    checks.RefuseEncrypted = true;
    const uint64_t bomb = static_cast<uint64_t>(fileBytes) * kMaxExpansion;
    checks.MaxUnpackedBytes = bomb > kMinBomb ? bomb : kMinBomb;
    // A compressed tar must be unpacked to reach its next header.
    checks.ReadThroughData = archive_filter_count(a) > 1;
    if (!ReadArchiveTree(a, tree, progress, problem_, cancelled_, checks)) {
        const char* why = archive_error_string(a);
        if (!cancelled_ && why && problem_ == why) problem_ = "it is damaged";
        return false;
    }
    tree.Write(out, depth);
    return true;
}
