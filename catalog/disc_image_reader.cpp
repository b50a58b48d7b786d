#include "catalog/disc_image_reader.h"

#include <archive.h>
#include <cdio/logging.h>
#include <cdio/udf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

#include "catalog/archive_tree.h"
#include "catalog/budgeted_image.h"
#include "catalog/disc_scanner.h"
#include "catalog/entry_list.h"
#include "catalog/image_tree.h"
#include "platform/encoding.h"
#include "platform/utf8_ctype_scope.h"

namespace {

constexpr uint64_t kSector = 2048;
constexpr int kFirstDescriptor = 16;
constexpr int kMaxDescriptors = 64;
// A directory record takes at least 34 bytes, a UDF file identifier 38: an
// image cannot hold more entries than that without repeating itself.
constexpr uint64_t kMinEntryBytes = 32;
constexpr int kMaxFolderDepth = 1024;

// What the volume descriptors at the start of the image say.
struct Descriptors {
    bool iso = false;
    bool udf = false;
    std::string isoLabel;     // UTF-8
    std::string jolietLabel;  // UTF-8
    std::string date;         // YYYYMMDD
    uint64_t volumeBytes = 0;
    uint16_t blockSize = 0;
    unsigned char isoRoot[34] = {};
    unsigned char jolietRoot[34] = {};
    bool joliet = false;
};

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == 0)) text.pop_back();
    return text;
}

// A UCS-2 big-endian field as UTF-8.
std::string Ucs2ToUtf8(const unsigned char* p, size_t bytes) {
    std::string out;
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        unsigned c = static_cast<unsigned>(p[i]) << 8 | p[i + 1];
        if (c == 0) break;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | c >> 6));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0xD800 || c > 0xDFFF) {
            out.push_back(static_cast<char>(0xE0 | c >> 12));
            out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string StoredLabel(const std::string& utf8) {
    std::string label = TextOfName(Trimmed(utf8));
    ReplaceRecordBreakers(label);
    return label;
}

uint32_t Little32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

Descriptors ReadDescriptors(int fd) {
    Descriptors found;
    unsigned char sector[kSector];
    for (int i = kFirstDescriptor; i < kFirstDescriptor + kMaxDescriptors; ++i) {
        if (pread(fd, sector, sizeof sector, static_cast<off_t>(i * kSector)) !=
            static_cast<ssize_t>(kSector))
            break;
        const char* id = reinterpret_cast<const char*>(sector + 1);
        if (std::memcmp(id, "NSR02", 5) == 0 || std::memcmp(id, "NSR03", 5) == 0) {
            found.udf = true;
            continue;
        }
        if (std::memcmp(id, "BEA01", 5) == 0 || std::memcmp(id, "TEA01", 5) == 0) continue;
        if (std::memcmp(id, "CD001", 5) != 0) break;
        if (sector[0] == 1 && !found.iso) {
            found.iso = true;
            found.isoLabel = StoredLabel(std::string(reinterpret_cast<const char*>(sector + 40), 32));
            found.blockSize = static_cast<uint16_t>(sector[128] | sector[129] << 8);
            found.volumeBytes = static_cast<uint64_t>(Little32(sector + 80)) * found.blockSize;
            std::memcpy(found.isoRoot, sector + 156, sizeof found.isoRoot);
            const char* date = reinterpret_cast<const char*>(sector + 813);
            bool digits = true;
            for (int k = 0; k < 8; ++k) digits = digits && date[k] >= '0' && date[k] <= '9';
            if (digits && std::memcmp(date, "00000000", 8) != 0) found.date.assign(date, 8);
        } else if (sector[0] == 2 && sector[88] == '%' && sector[89] == '/' &&
                   (sector[90] == '@' || sector[90] == 'C' || sector[90] == 'E')) {
            found.jolietLabel = StoredLabel(Ucs2ToUtf8(sector + 40, 32));
            std::memcpy(found.jolietRoot, sector + 156, sizeof found.jolietRoot);
            found.joliet = true;
        }
    }
    return found;
}

// Walks the folders of an ISO 9660 tree from its root record before
// libarchive reads it, which takes each folder's claimed size on trust: every
// folder must lie inside the file, be met once, and all of them together fit
// in the file. Empty when the tree is sound, else why not.
std::string CheckIsoFolders(int fd, const unsigned char* rootRecord, uint64_t blockSize, uint64_t fileBytes) {
    struct Folder {
        uint64_t extent, size;
        int depth;
    };
    std::vector<Folder> pending{{Little32(rootRecord + 2), Little32(rootRecord + 10), 0}};
    std::unordered_set<uint64_t> seen{pending.back().extent};
    uint64_t total = 0;
    std::vector<unsigned char> data;
    while (!pending.empty()) {
        Folder folder = pending.back();
        pending.pop_back();
        total += folder.size;
        if (folder.extent * blockSize + folder.size > fileBytes || total > fileBytes)
            return "a folder lies beyond the end of the image";
        if (folder.depth > kMaxFolderDepth) return "its folders are nested too deep";
        data.resize(folder.size);
        if (pread(fd, data.data(), data.size(), static_cast<off_t>(folder.extent * blockSize)) !=
            static_cast<ssize_t>(data.size()))
            return "it cannot be read to its end";
        for (size_t at = 0; at < data.size();) {
            size_t length = data[at];
            if (length == 0) {  // the rest of this sector is unused
                at = (at / blockSize + 1) * blockSize;
                continue;
            }
            if (length < 34 || at + length > data.size()) return "a folder is damaged";
            const unsigned char* record = data.data() + at;
            bool isFolder = (record[25] & 2) != 0;
            bool self = record[32] == 1 && (record[33] == 0 || record[33] == 1);
            if (isFolder && !self) {
                uint64_t extent = Little32(record + 2);
                if (!seen.insert(extent).second) return "a folder contains itself";
                pending.push_back({extent, Little32(record + 10), folder.depth + 1});
            }
            at += length;
        }
    }
    return {};
}

void SilentLog(cdio_log_level_t, const char*) {}

class UdfWalk {
public:
    UdfWalk(ImageTree& tree, ScanProgress* progress) : tree_(tree), progress_(progress) {}

    // False when the tree refused an entry, a folder repeats or the user
    // stopped; problem says which.
    bool Folder(udf_dirent_t* dir, int32_t node) {
        while (udf_readdir(dir)) {
            if (progress_) {
                progress_->ProcessPendingEvents();
                if (progress_->Cancelled()) {
                    cancelled_ = true;
                    udf_dirent_free(dir);
                    return false;
                }
            }
            udf_fileid_desc_t fid;
            if (udf_get_fileid_descriptor(dir, &fid) && (fid.file_characteristics & UDF_FILE_PARENT))
                continue;
            const char* name = udf_get_filename(dir);
            if (!name || std::strcmp(name, "..") == 0) continue;
            bool isDirectory = udf_is_dir(dir);
            int32_t child =
                tree_.AddChild(node, name, isDirectory, isDirectory ? 0 : udf_get_file_length(dir),
                               udf_get_modification_time(dir), udf_get_posix_filemode(dir));
            if (child == ImageTree::kRefused) {
                problem_ = tree_.Problem();
                udf_dirent_free(dir);
                return false;
            }
            if (!isDirectory) continue;
            // Each folder once: a folder met again is a loop or a shared subtree.
            uint64_t where = static_cast<uint64_t>(fid.icb.loc.partitionReferenceNum) << 32 | fid.icb.loc.lba;
            if (!seen_.insert(where).second) {
                problem_ = "a folder contains itself";
                udf_dirent_free(dir);
                return false;
            }
            udf_dirent_t* sub = udf_opendir(dir);
            if (sub && !Folder(sub, child)) {
                udf_dirent_free(dir);
                return false;
            }
        }
        return true;
    }

    const std::string& Problem() const { return problem_; }
    bool Cancelled() const { return cancelled_; }

private:
    ImageTree& tree_;
    ScanProgress* progress_;
    std::unordered_set<uint64_t> seen_;
    std::string problem_;
    bool cancelled_ = false;
};

struct UdfCloser {
    void operator()(udf_t* udf) const { udf_close(udf); }
};

struct ArchiveCloser {
    void operator()(struct archive* reader) const { archive_read_free(reader); }
};

}  // namespace

bool DiscImageReader::IsImageFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DiscImageReader::ReadVolume(const std::string& path) {
    volume_ = DiscImageVolume();
    problem_.clear();
    cancelled_ = false;
    udf_ = false;
    fileBytes_ = 0;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem_ = fd < 0 ? std::strerror(errno) : "it is no file";
        if (fd >= 0) close(fd);
        return false;
    }
    fileBytes_ = static_cast<uint64_t>(st.st_size);
    Descriptors found = ReadDescriptors(fd);
    if (found.iso && !found.udf) {
        if (found.blockSize != kSector) {
            problem_ = "its block size is not 2048 bytes";
        } else {
            problem_ = CheckIsoFolders(fd, found.isoRoot, kSector, fileBytes_);
            if (problem_.empty() && found.joliet)
                problem_ = CheckIsoFolders(fd, found.jolietRoot, kSector, fileBytes_);
        }
    }
    close(fd);
    if (!problem_.empty()) return false;
    if (!found.iso && !found.udf) {
        problem_ = "it is no ISO 9660 or UDF image";
        return false;
    }
    if (found.volumeBytes > fileBytes_) {
        problem_ = "it is shorter than its volume (truncated)";
        return false;
    }
    udf_ = found.udf;
    volume_.Label = !found.jolietLabel.empty() ? found.jolietLabel : found.isoLabel;
    volume_.Date = found.date;
    volume_.DataBytes = found.volumeBytes ? found.volumeBytes : fileBytes_;
    if (!udf_) return true;
    cdio_log_set_handler(SilentLog);
    std::unique_ptr<udf_t, UdfCloser> udf(udf_open(path.c_str()));
    udf_dirent_t* root = udf ? udf_get_root(udf.get(), true, 0) : nullptr;
    if (!root) {
        problem_ = "its UDF file system cannot be read";
        return false;
    }
    char volumeId[UDF_VOLID_SIZE + 1] = "";
    if (udf_get_volume_id(udf.get(), volumeId, sizeof volumeId) > 0 && volumeId[0])
        volume_.Label = StoredLabel(volumeId);
    if (volume_.Date.empty()) {
        time_t made = udf_get_modification_time(root);
        struct tm tm;
        char date[16];
        if (localtime_r(&made, &tm) && std::strftime(date, sizeof date, "%Y%m%d", &tm)) volume_.Date = date;
    }
    udf_dirent_free(root);
    return true;
}

bool DiscImageReader::Read(const std::string& path, EntryList& out, int depth, ScanProgress* progress) {
    if (!ReadVolume(path)) return false;
    ImageTree::Limits limits;
    limits.MaxEntries = fileBytes_ / kMinEntryBytes + 16;
    limits.MaxFileSize = fileBytes_;
    ImageTree tree(limits);
    if (progress) progress->Reading(path, 0);
    if (udf_) {
        std::unique_ptr<udf_t, UdfCloser> udf(udf_open(path.c_str()));
        udf_dirent_t* root = udf ? udf_get_root(udf.get(), true, 0) : nullptr;
        if (!root) {
            problem_ = "its UDF file system cannot be read";
            return false;
        }
        UdfWalk walk(tree, progress);
        if (!walk.Folder(root, ImageTree::kRoot)) {
            cancelled_ = walk.Cancelled();
            problem_ = cancelled_ ? "the reading was cancelled" : walk.Problem();
            return false;
        }
    } else {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            problem_ = std::strerror(errno);
            return false;
        }
        Utf8CtypeScope utf8;
        auto image = std::make_unique<BudgetedImage>(fd);
        std::unique_ptr<struct archive, ArchiveCloser> reader(archive_read_new());
        archive_read_support_format_iso9660(reader.get());
        if (!image->Open(reader.get())) {
            const char* why = archive_error_string(reader.get());
            problem_ = why && why[0] ? why : "it is damaged";
            return false;
        }
        if (!ReadArchiveTree(reader.get(), tree, progress, problem_, cancelled_)) {
            if (cancelled_) problem_ = "the reading was cancelled";
            return false;
        }
    }
    if (progress) progress->Reading(path, static_cast<int32_t>(tree.Count()));
    EntryList own;
    EntryList& into = out.Count() == 0 ? out : own;
    tree.Write(into, depth);
    if (&into == &own)
        for (int32_t i = 0; i < own.Count(); ++i) out.Add(own.Get(i));
    return true;
}
