#include "platform/rotational_device.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/volume_label.h"

namespace {

// The flag from queue/rotational of the block device dir (a partition keeps
// it in its disk's folder); -1 when neither can be read.
int RotationalFlag(const std::string& dir) {
    for (const char* file : {"/queue/rotational", "/../queue/rotational"}) {
        std::ifstream in(dir + file);
        int flag = -1;
        if (in >> flag) return flag;
    }
    return -1;
}

bool BlockDeviceIsRotational(dev_t device) {
    std::string link =
        "/sys/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device));
    char* real = realpath(link.c_str(), nullptr);
    if (!real) return true;
    std::string dir = real;
    std::free(real);
    std::string name = dir.substr(dir.find_last_of('/') + 1);
    if (name.compare(0, 2, "sr") == 0) return true;
    return RotationalFlag(dir) != 0;
}

}  // namespace

bool IsRotationalDevice(dev_t device) {
    if (major(device) != 0) return BlockDeviceIsRotational(device);
    // Anonymous devices (btrfs subvolumes, tmpfs, network file systems): the
    // mount table names the block device behind them, if any.
    std::string source = MountSourceOf(MountTableText(), major(device), minor(device));
    struct stat st;
    if (source.compare(0, 5, "/dev/") != 0 || stat(source.c_str(), &st) != 0 || !S_ISBLK(st.st_mode))
        return false;
    return BlockDeviceIsRotational(st.st_rdev);
}
