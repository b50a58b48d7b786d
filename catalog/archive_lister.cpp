#include "catalog/archive_lister.h"

#include <archive.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include "catalog/archive_directory_check.h"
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

struct ArchiveCloser {
    void operator()(struct archive* reader) const { archive_read_free(reader); }
};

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
    if (!ArchiveDirectoryFits(fd, fileBytes, kMaxEntries)) {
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
