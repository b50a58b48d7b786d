#include "catalog/mount_boundary.h"

#include <cstdlib>

#include "platform/volume_label.h"

bool MountBoundary::Open(const std::string& folder, int folderFd, MountIds mountIds) {
    folderLength_ = folder.size();
    if (!DirIdentityOf(folderFd, root_, mountIds)) return false;
    if (root_.HasMountId) return true;
    char* real = realpath(folder.c_str(), nullptr);
    if (real) {
        realFolder_ = real;
        std::free(real);
    }
    for (std::string& point : MountPointsOf(MountTableText())) mountPoints_.insert(std::move(point));
    return true;
}

bool MountBoundary::Contains(const DirListEntry& entry, const std::string& folderPath) const {
    if (entry.Device != root_.Device) return false;
    if (entry.HasMountId && root_.HasMountId) return entry.MountId == root_.MountId;
    std::string childPath = realFolder_;
    childPath.append(folderPath, folderLength_, std::string::npos);
    if (childPath.empty() || childPath.back() != '/') childPath.push_back('/');
    childPath.append(entry.Name);
    return mountPoints_.count(childPath) == 0;
}
