#include "catalog/new_disc.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "catalog/datentraeger_list.h"
#include "catalog/disc_name.h"
#include "label/label_defaults.h"
#include "platform/disk_space.h"
#include "platform/winstr.h"
#include "resources/string_table.h"
#include "tests/unit/record_compare.h"
#include "tests/unit/temp_dir.h"
#include "tests/unit/whole_file.h"

TEST(NewDisc, OneNameCheckForNewAndRenamedDiscs) {
    TDatentraegerList catalog;
    SDatentraegerData disc;
    for (const char* name : {"Photos", "Old", "Twin", "Twin"}) {
        disc.SetName(name);
        catalog.AddDisc(disc);
    }
    catalog.ReleaseDisc(1);
    struct Case {
        const char* name;
        int32_t slot;
        int message;
    } cases[] = {
        {"", -1, StringId::EnterName},
        {nullptr, -1, StringId::EnterName},
        {"Photos", -1, StringId::NameExists},
        {"photos", -1, 0},  // case counts
        {"Old", -1, 0},     // a removed disc frees its name
        {"", 0, StringId::EnterName},
        {"Photos", 0, 0},  // a disc keeps its own name
        {"Twin", 0, StringId::NameExists},
        {"Twin", 2, 0},  // even where an older catalogue has it twice
        {"Photos", 2, StringId::NameExists},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckDiscName(catalog, c.name, c.slot), c.message)
            << (c.name ? c.name : "null") << " slot " << c.slot;
    EXPECT_STREQ(ResourceString(StringId::EnterName), "Please enter a name for the disc !");
    EXPECT_STREQ(ResourceString(StringId::NameExists), "This name already exists !");
}

TEST(NewDisc, ProposedNameIsTheLabelElseTheFolderOrImageName) {
    struct Case {
        const char* label;
        const char* path;
        bool image;
        const char* name;
    } cases[] = {
        {"MYDISC", "/media/x", false, "Mydisc"},
        {"MyDisc", "/media/x", false, "MyDisc"},
        {"ÄPFEL", "/media/x", false, "Äpfel"},
        {"", "/home/me/Holiday 2024", false, "Holiday 2024"},
        {"", "/home/me/BACKUP/", false, "Backup"},
        {"", "/home/me/ÜBUNG", false, "Übung"},
        {"",
         "/home/me/\xDC"
         "BUNG",
         false, "Übung"},  // not UTF-8: read as Windows-1252
        {"", "/a/Длинное название папки для диска", false,
         "Длинное название папки для дис"},  // 30 characters
        {"", "/", false, ""},
        {"", "/a/A folder name that is much longer than thirty", false, "A folder name that is much lon"},
        {"", "/isos/Backup.2024.iso", true, "Backup.2024"},
        {"", "/isos/DVD_VIDEO.ISO", true, "Dvd_video"},
        {"CDROM", "/isos/other.iso", true, "Cdrom"},
        {"", "/isos/line\nbreak", false, "line?break"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProposedDiscName(c.label, c.path, c.image), c.name) << c.path;
}

TEST(NewDisc, BuildsTheWholeRecord) {
    TempDir dir;
    TempDir config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    ASSERT_EQ(mkdir((dir.path() + "/sub").c_str(), 0755), 0);
    WriteWholeFile(dir.path() + "/sub/a.txt", std::string(5, 'a'));
    WriteWholeFile(dir.path() + "/b.txt", std::string(3000, 'b'));

    LabelDefaults defaults = SettingsDefaults();
    CopyCut(defaults.BookletFormat.Titel, "booklet title");
    CopyCut(defaults.InlayFormat.Titel, "inlay title");
    defaults.BookletFormat.Loaded = 0;  // the copy is marked loaded whatever the source says

    SDatentraegerData disc;
    time_t before = time(nullptr);
    ASSERT_TRUE(MakeNewDisc(dir.path(), "A name that is much longer than thirty characters", "Holiday",
                            defaults, disc));
    EXPECT_STREQ(disc.Name(), "A name that is much longer tha");
    EXPECT_STREQ(disc.Description(), "Holiday");
    char today[40];
    struct tm tm;
    localtime_r(&before, &tm);
    std::snprintf(today, sizeof today, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    EXPECT_STREQ(disc.Date(), today);
    std::string used, freeBytes;
    ASSERT_TRUE(GetDiskSpace(dir.path(), used, freeBytes));
    // A folder inside a file system: Used is what was read, Free the file
    // system's (others may write to it meanwhile).
    ASSERT_FALSE(IsMountRoot(dir.path()));
    EXPECT_STREQ(disc.Used(), "3005");
    EXPECT_LT(std::llabs(ParseDecimal(disc.Free()) - ParseDecimal(freeBytes.c_str())), 64ll << 20)
        << disc.Free();
    EXPECT_GT(ParseDecimal(disc.Free()), 0);
    EXPECT_STREQ(disc.Id(), "no_id");
    ASSERT_TRUE(disc.Entries);
    ASSERT_EQ(disc.Entries->Count(), 3);
    EXPECT_EQ(disc.Entries->Field(0, 3), "sub");
    EXPECT_EQ(disc.Entries->Field(2, 3), "b.txt");
    EXPECT_STREQ(disc.BookletFormat().Titel, "booklet title");
    EXPECT_STREQ(disc.InlayFormat().Titel, "inlay title");
    EXPECT_EQ(disc.BookletFormat().Kind, 2);
    EXPECT_EQ(disc.InlayFormat().Kind, 1);
    EXPECT_EQ(disc.BookletFonts().Kind, 2);
    EXPECT_EQ(disc.InlayFonts().Kind, 1);
    EXPECT_EQ(disc.BookletFormat().Loaded + disc.InlayFormat().Loaded + disc.BookletFonts().Loaded +
                  disc.InlayFonts().Loaded,
              4);
    EXPECT_EQ(disc.Modified, 1);

    SDatentraegerData missing;
    EXPECT_FALSE(MakeNewDisc(dir.path() + "/nope", "X", "", defaults, missing));
    EXPECT_STREQ(missing.Used(), "");  // no space figures for a folder that is not there
    EXPECT_STREQ(missing.Free(), "");
    ASSERT_TRUE(missing.Entries);
    EXPECT_EQ(missing.Entries->Count(), 0);
    unsetenv("XDG_CONFIG_HOME");
}

TEST(NewDisc, QuickLabelDiscHoldsOnlyTheTreeTheDefaultsAndTheName) {
    TempDir dir;
    close(open((dir.path() + "/b.txt").c_str(), O_CREAT | O_WRONLY, 0644));
    LabelDefaults defaults;
    CopyCut(defaults.InlayFormat.Titel, "inlay title");
    struct Case {
        const char* given;
        const char* name;
    } cases[] = {{"Mydisc", "Mydisc"}, {"", ""}};
    for (const Case& c : cases) {
        SDatentraegerData disc;
        disc.SetDescription("left over");
        disc.Modified = 1;
        ASSERT_TRUE(MakeQuickLabelDisc(dir.path(), c.given, defaults, disc));
        EXPECT_STREQ(disc.Name(), c.name);
        EXPECT_STREQ(disc.Description(), "");
        EXPECT_STREQ(disc.Date(), "");
        EXPECT_STREQ(disc.Used(), "");
        EXPECT_STREQ(disc.Id(), "");
        EXPECT_EQ(disc.Modified, 0);
        ASSERT_TRUE(disc.Entries);
        EXPECT_EQ(disc.Entries->Count(), 1);
        EXPECT_STREQ(disc.InlayFormat().Titel, "inlay title");
        EXPECT_EQ(disc.InlayFonts().Kind, 1);
        EXPECT_EQ(disc.BookletFormat().Kind, 2);
    }
    SDatentraegerData missing;
    EXPECT_FALSE(MakeQuickLabelDisc(dir.path() + "/nope", "", defaults, missing));
}

TEST(NewDisc, MountRoots) {
    TempDir dir;
    EXPECT_TRUE(IsMountRoot("/"));
    EXPECT_TRUE(IsMountRoot("/proc"));
    EXPECT_FALSE(IsMountRoot("/proc/self"));
    EXPECT_FALSE(IsMountRoot(dir.path()));
    EXPECT_FALSE(IsMountRoot(dir.path() + "/missing"));
}
