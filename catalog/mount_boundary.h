#pragma once

#include <string>
#include <unordered_set>

#include "platform/dir_list.h"

// The mount a scan stays on: the scanned folder's own. A bind mount of the
// same file system is another mount; without the kernel's mount ids only the
// mount table tells it apart. Read-only once opened, so walks on several
// threads may share it.
class MountBoundary {
public:
    // Learns the mount of folder from its open fd; false, with errno set,
    // when the fd cannot be looked at.
    bool Open(const std::string& folder, int folderFd, MountIds mountIds = MountIds::Use);

    const DirIdentity& Root() const { return root_; }

    // True when entry, a subdirectory of folderPath (folder itself or a
    // native path below it), lies on the folder's mount.
    bool Contains(const DirListEntry& entry, const std::string& folderPath) const;

private:
    DirIdentity root_;
    size_t folderLength_ = 0;
    std::unordered_set<std::string> mountPoints_;
    std::string realFolder_;
};
