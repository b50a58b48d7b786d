#include "platform/volume_label.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifdef TEMBROLINE_HAVE_BLKID
#include <blkid/blkid.h>
#endif

#include "platform/encoding.h"
#include "platform/utf8_text.h"

namespace {

constexpr size_t kMaxLabel = 30;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Mount table fields escape blanks and backslashes as \ooo.
std::string DecodeOctalEscapes(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size()) {
            int value = 0;
            bool octal = true;
            for (size_t k = 1; k <= 3; ++k) {
                char c = text[i + k];
                if (c < '0' || c > '7') octal = false;
                value = value * 8 + (c - '0');
            }
            if (octal) {
                out.push_back(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string LabelFromByLabel(const std::string& device, dev_t mountDevice) {
    struct stat deviceStat;
    bool haveDevice =
        !device.empty() && stat(device.c_str(), &deviceStat) == 0 && S_ISBLK(deviceStat.st_mode);
    const char* folder = "/dev/disk/by-label";
    DIR* dir = opendir(folder);
    if (!dir) return {};
    std::string found;
    while (struct dirent* d = readdir(dir)) {
        if (d->d_name[0] == '.') continue;
        std::string path = std::string(folder) + "/" + d->d_name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || !S_ISBLK(st.st_mode)) continue;
        if ((haveDevice && st.st_rdev == deviceStat.st_rdev) || st.st_rdev == mountDevice) {
            found = DecodeLabelName(d->d_name);
            break;
        }
    }
    closedir(dir);
    return found;
}

std::string LabelFromBlkid([[maybe_unused]] const std::string& device) {
#ifdef TEMBROLINE_HAVE_BLKID
    if (device.empty() || device[0] != '/') return {};
    char* value = blkid_get_tag_value(nullptr, "LABEL", device.c_str());
    if (!value) return {};
    std::string label = value;
    std::free(value);
    return label;
#else
    return {};
#endif
}

}  // namespace

std::string DecodeLabelName(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
            int high = HexValue(name[i + 2]);
            int low = HexValue(name[i + 3]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 3;
                continue;
            }
        }
        out.push_back(name[i]);
    }
    return out;
}

std::string MountSourceOf(std::string_view mountinfo, unsigned major, unsigned minor) {
    std::string wanted = std::to_string(major) + ":" + std::to_string(minor);
    size_t pos = 0;
    while (pos < mountinfo.size()) {
        size_t end = mountinfo.find('\n', pos);
        if (end == std::string_view::npos) end = mountinfo.size();
        std::string_view line = mountinfo.substr(pos, end - pos);
        pos = end + 1;
        // id parent major:minor root mountpoint options [optional...] - fstype source superoptions
        std::istringstream fields{std::string(line)};
        std::string id, parent, numbers;
        if (!(fields >> id >> parent >> numbers) || numbers != wanted) continue;
        std::string field;
        while (fields >> field && field != "-") {
        }
        std::string type, source;
        if (fields >> type >> source) return DecodeOctalEscapes(source);
    }
    return {};
}

std::vector<MountEntry> MountsOf(std::string_view mountinfo) {
    std::vector<MountEntry> mounts;
    size_t pos = 0;
    while (pos < mountinfo.size()) {
        size_t end = mountinfo.find('\n', pos);
        if (end == std::string_view::npos) end = mountinfo.size();
        std::istringstream fields{std::string(mountinfo.substr(pos, end - pos))};
        pos = end + 1;
        std::string id, parent, numbers, root, point;
        if (!(fields >> id >> parent >> numbers >> root >> point)) continue;
        MountEntry mount;
        mount.Point = DecodeOctalEscapes(point);
        std::string field;
        while (fields >> field && field != "-") {
        }
        std::string type, source;
        if (fields >> type >> source) {
            mount.Type = type;
            mount.Source = DecodeOctalEscapes(source);
        }
        mounts.push_back(std::move(mount));
    }
    return mounts;
}

std::string MountTableText() {
    std::ifstream in("/proc/self/mountinfo");
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> MountPointsOf(std::string_view mountinfo) {
    std::vector<std::string> points;
    for (MountEntry& mount : MountsOf(mountinfo)) points.push_back(std::move(mount.Point));
    return points;
}

std::string VolumeLabel(const std::string& folder) {
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) return {};
    const std::string device = MountSourceOf(MountTableText(), major(st.st_dev), minor(st.st_dev));
    std::string label = LabelFromByLabel(device, st.st_dev);
    if (label.empty()) label = LabelFromBlkid(device);
    if (label.empty()) return {};
    label = TextOfName(label);
    ReplaceRecordBreakers(label);
    Utf8CutToChars(label, kMaxLabel);
    return label;
}
