#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <cstdint>
#include <string>

#include "platform/disk_space.h"
#include "platform/dos_attributes.h"
#include "platform/volume_label.h"
#include "platform/winstr.h"
#include "tests/unit/temp_dir.h"

TEST(DiskSpace, ByteCountsOfTheFolderFileSystem) {
    TempDir dir;
    std::string used = "x", freeBytes = "x";
    ASSERT_TRUE(GetDiskSpace(dir.path(), used, freeBytes));
    struct statvfs vfs;
    ASSERT_EQ(statvfs(dir.path().c_str(), &vfs), 0);
    uint64_t fragment = vfs.f_frsize;
    // Other processes write meanwhile: compare to a few megabytes.
    auto near = [](int64_t a, uint64_t b) { return std::llabs(a - static_cast<int64_t>(b)) < (64ll << 20); };
    EXPECT_TRUE(near(ParseDecimal(used.c_str()), (vfs.f_blocks - vfs.f_bfree) * fragment)) << used;
    EXPECT_TRUE(near(ParseDecimal(freeBytes.c_str()), vfs.f_bavail * fragment)) << freeBytes;
    EXPECT_EQ(used.find_first_not_of("0123456789"), std::string::npos);

    EXPECT_FALSE(GetDiskSpace(dir.path() + "/missing", used, freeBytes));
    EXPECT_EQ(used, "");
    EXPECT_EQ(freeBytes, "");
}

TEST(DosAttributes, LettersAndModeRule) {
    char text[8];
    DosAttributes::Letters(DosAttr::ReadOnly | DosAttr::Hidden | DosAttr::System | DosAttr::Archive, text);
    EXPECT_STREQ(text, "RHSA");
    DosAttributes::Letters(DosAttr::Archive | DosAttr::ReadOnly | DosAttr::Directory, text);
    EXPECT_STREQ(text, "RA");
    DosAttributes::Letters(0, text);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(DosAttributes::FromMode("a", 0444), DosAttr::ReadOnly);
    EXPECT_EQ(DosAttributes::FromMode(".a", 0644), DosAttr::Hidden);
    EXPECT_EQ(DosAttributes::FromMode("a", 0002), 0u);
}

TEST(VolumeLabel, MountTableAndLabelNames) {
    const char mountinfo[] =
        "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
        "28 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "40 28 8:17 / /media/cd\\040rom ro master:3 - iso9660 /dev/sr\\0400 ro\n"
        "41 28 0:44 /sub /mnt/btrfs rw - btrfs /dev/sdc2 rw\n";
    EXPECT_EQ(MountSourceOf(mountinfo, 8, 1), "/dev/sda1");
    EXPECT_EQ(MountSourceOf(mountinfo, 8, 17), "/dev/sr 0");  // escapes decoded
    EXPECT_EQ(MountSourceOf(mountinfo, 0, 44), "/dev/sdc2");
    EXPECT_EQ(MountSourceOf(mountinfo, 8, 2), "");
    EXPECT_EQ(MountSourceOf("", 8, 1), "");

    EXPECT_EQ(DecodeLabelName("MY\\x20DISC"), "MY DISC");
    EXPECT_EQ(DecodeLabelName("\\xc3\\x9cBER"),
              "\xC3\x9C"
              "BER");
    EXPECT_EQ(DecodeLabelName("odd\\x2"), "odd\\x2");
    EXPECT_EQ(DecodeLabelName("\\xzz"), "\\xzz");

    // A temporary folder normally sits on an unlabelled file system; whatever
    // comes back must be a stored text of at most 30 characters.
    TempDir dir;
    std::string label = VolumeLabel(dir.path());
    EXPECT_LE(label.size(), 30u);
    EXPECT_EQ(label.find_first_of("\x01\r\n"), std::string::npos);
    EXPECT_EQ(VolumeLabel(dir.path() + "/missing"), "");
}
