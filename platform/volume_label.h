#pragma once

#include <string>
#include <string_view>
#include <vector>

// The label of the device that holds folder, UTF-8, at most 30
// characters; empty when none can be read (no message).
std::string VolumeLabel(const std::string& folder);

// This process's /proc/self/mountinfo text; empty when it cannot be read.
std::string MountTableText();

// The mount source (device path) of the mount with device number
// major:minor in a /proc/self/mountinfo text; empty when none matches.
std::string MountSourceOf(std::string_view mountinfo, unsigned major, unsigned minor);

// One line of a /proc/self/mountinfo text, decoded.
struct MountEntry {
    std::string Point;
    std::string Source;  // the device path for a block device
    std::string Type;
};
std::vector<MountEntry> MountsOf(std::string_view mountinfo);

// Every mount point in a /proc/self/mountinfo text, decoded.
std::vector<std::string> MountPointsOf(std::string_view mountinfo);

// A /dev/disk/by-label name with its \xHH escapes decoded.
std::string DecodeLabelName(std::string_view name);
