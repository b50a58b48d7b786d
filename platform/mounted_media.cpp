#include "platform/mounted_media.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/disk_space.h"
#include "platform/volume_label.h"

namespace {

// A partition's removable flag is its disk's: /sys/class/block/sdb1/.. is sdb.
bool SysRemovable(const std::string& kernelName) {
    for (const char* path : {"/sys/class/block/%s/removable", "/sys/class/block/%s/../removable"}) {
        std::string file(path);
        file.replace(file.find("%s"), 2, kernelName);
        std::ifstream in(file);
        char flag = 0;
        if (in >> flag) return flag == '1';
    }
    return false;
}

bool IsOptical(const std::string& kernelName) {
    return kernelName.compare(0, 2, "sr") == 0;
}

}  // namespace

std::vector<MountedMedium> RemovableMountsOf(std::string_view mountinfo,
                                             bool (*isRemovable)(const std::string& kernelName)) {
    std::vector<MountedMedium> media;
    std::set<std::string> seen;
    for (const MountEntry& mount : MountsOf(mountinfo)) {
        if (mount.Source.compare(0, 5, "/dev/") != 0) continue;
        std::string kernelName = mount.Source.substr(mount.Source.rfind('/') + 1);
        bool optical = IsOptical(kernelName);
        if (!optical && !isRemovable(kernelName)) continue;
        if (!seen.insert(mount.Source).second) continue;
        MountedMedium medium;
        medium.MountPoint = mount.Point;
        medium.Optical = optical;
        media.push_back(std::move(medium));
    }
    std::stable_sort(media.begin(), media.end(),
                     [](const MountedMedium& a, const MountedMedium& b) { return a.Optical && !b.Optical; });
    return media;
}

std::vector<MountedMedium> MountedMedia() {
    std::vector<MountedMedium> media = RemovableMountsOf(MountTableText(), SysRemovable);
    for (MountedMedium& medium : media) {
        medium.Label = VolumeLabel(medium.MountPoint);
        GetDiskSpace(medium.MountPoint, medium.Used, medium.Free);
    }
    return media;
}
