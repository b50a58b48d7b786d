#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A removable medium or optical disc that is mounted.
struct MountedMedium {
    std::string MountPoint;  // native path
    std::string Label;       // empty when it has none
    std::string Used;        // bytes as decimal text, as a disc record holds them
    std::string Free;
    bool Optical = false;
};

// The mounted removable media and optical discs, optical discs first, each
// once (the first mount of a device).
std::vector<MountedMedium> MountedMedia();

// The same from a mountinfo text, a device counting as removable when
// isRemovable says so for its kernel name ("sdb1", "sr0"); labels and sizes
// are left empty.
std::vector<MountedMedium> RemovableMountsOf(std::string_view mountinfo,
                                             bool (*isRemovable)(const std::string& kernelName));
