#include "platform/mounted_media.h"

#include <gtest/gtest.h>

#include <string>

// Removable block devices and optical discs, optical first, each device
// once; everything else (fixed disks, virtual file systems) left out.
TEST(MountedMedia, RemovableAndOpticalMountsFromTheMountTable) {
    const char* mountinfo =
        "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "30 22 0:5 / /proc rw - proc proc rw\n"
        "41 22 8:17 / /media/me/USB\\040STICK rw - vfat /dev/sdb1 rw\n"
        "42 22 8:17 / /mnt/again rw - vfat /dev/sdb1 rw\n"
        "43 22 11:0 / /media/me/CDROM ro - iso9660 /dev/sr0 ro\n"
        "44 22 259:1 / /home rw - ext4 /dev/nvme0n1p1 rw\n";
    auto removable = [](const std::string& name) { return name.compare(0, 3, "sdb") == 0; };
    std::vector<MountedMedium> media = RemovableMountsOf(mountinfo, removable);
    ASSERT_EQ(media.size(), 2u);
    EXPECT_EQ(media[0].MountPoint, "/media/me/CDROM");
    EXPECT_TRUE(media[0].Optical);
    EXPECT_EQ(media[1].MountPoint, "/media/me/USB STICK");
    EXPECT_FALSE(media[1].Optical);
}
