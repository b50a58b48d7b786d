#include "catalog/disc_image_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "catalog/datentraeger_data.h"
#include "catalog/disc_name.h"
#include "catalog/disc_scanner.h"
#include "catalog/entry_list.h"
#include "catalog/image_tree.h"
#include "catalog/new_disc.h"
#include "label/label_defaults.h"
#include "tests/unit/temp_dir.h"
#include "tests/unit/whole_file.h"

namespace {

bool HaveTool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

bool Run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::vector<std::string> Records(const EntryList& list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.Count(); ++i) out.emplace_back(list.Get(i));
    return out;
}

// Field n (from 1) of every record, for comparing all but some fields.
std::vector<std::string> WithoutAttributes(const std::vector<std::string>& records) {
    std::vector<std::string> out;
    for (const std::string& record : records) {
        // A file's last field is its attributes; folders have none.
        size_t fields = 1;
        for (char c : record) fields += c == EntryList::kSeparator;
        out.push_back(fields == 7 ? record.substr(0, record.rfind(EntryList::kSeparator)) : record);
    }
    return out;
}

void SetTime(const std::string& path, time_t when) {
    struct timespec times[2] = {{when, 0}, {when, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A small tree with what images must keep: long names, names in several
// scripts, spaces, upper-case names, nested folders, sizes and times.
std::string MakeTree(const TempDir& dir) {
    std::string tree = dir.path() + "/tree";
    WriteWholeFile(tree + "/A long file name with spaces and more than 64 characters in all of it.txt", "hi");
    WriteWholeFile(tree + "/docs/NOTES.DOC", std::string(5000, 'n'));
    WriteWholeFile(tree +
                       "/\xC3\x9cnic\xC3\xB6"
                       "de folder/\xE6\x97\xA5\xE6\x9C\xAC.txt",
                   "x");
    WriteWholeFile(tree + "/\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82/\xCE\xB1\xCE\xB2.bin",
                   std::string(3000, 'a'));
    WriteWholeFile(tree + "/deep/a/b/c/d/e/f/g/h/i/leaf.txt", "leaf");
    WriteWholeFile(tree + "/Empty.dat", "");
    mkdir((tree + "/empty folder").c_str(), 0755);
    time_t base = 1'000'000'000;  // 2001
    SetTime(tree + "/docs/NOTES.DOC", base);
    SetTime(tree + "/Empty.dat", base + 86400 * 400 + 7);
    SetTime(tree + "/deep/a/b/c/d/e/f/g/h/i/leaf.txt", base + 3600);
    return tree;
}

struct Images {
    std::string tree, rockRidge, udf;
};

Images MakeImages(const TempDir& dir) {
    Images images;
    images.tree = MakeTree(dir);
    images.rockRidge = dir.path() + "/rr.iso";
    images.udf = dir.path() + "/udf.iso";
    EXPECT_TRUE(Run("xorriso -as mkisofs -R -J -V 'My Backup 2' -o '" + images.rockRidge + "' '" +
                    images.tree + "'"));
    // Without -J and -R the ISO 9660 part has only 8.3 names: full names
    // below come from the UDF part.
    EXPECT_TRUE(Run("genisoimage -udf -D -V 'DVD_BACKUP' -o '" + images.udf + "' '" + images.tree + "'"));
    return images;
}

}  // namespace

class DiscImage : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveTool("xorriso") || !HaveTool("genisoimage"))
            GTEST_SKIP() << "xorriso or genisoimage missing";
    }
};

// Each image's catalogue equals the scan of the tree it was made from. Rock
// Ridge keeps the modes, so even the attributes match; the UDF part written
// by genisoimage marks every file read-only, so there only the attributes
// differ. Both keep the times (the catalogue holds them to two seconds).
TEST_F(DiscImage, CatalogueEqualsTheScanOfItsTree) {
    TempDir dir;
    Images images = MakeImages(dir);
    EntryList scanned;
    ASSERT_TRUE(ScanDirectory(images.tree, scanned));
    ASSERT_EQ(scanned.Count(), 20);

    DiscImageReader reader;
    EntryList rockRidge;
    ASSERT_TRUE(reader.Read(images.rockRidge, rockRidge)) << reader.Problem();
    EXPECT_EQ(Records(rockRidge), Records(scanned));
    EXPECT_EQ(reader.Volume().Label, "My Backup 2");  // Joliet's label keeps its case
    struct stat st;
    ASSERT_EQ(stat(images.rockRidge.c_str(), &st), 0);
    EXPECT_EQ(reader.Volume().DataBytes, static_cast<uint64_t>(st.st_size));

    EntryList udf;
    ASSERT_TRUE(reader.Read(images.udf, udf)) << reader.Problem();
    EXPECT_EQ(WithoutAttributes(Records(udf)), WithoutAttributes(Records(scanned)));
    EXPECT_EQ(reader.Volume().Label, "DVD_BACKUP");
    char today[16];
    time_t now = time(nullptr);
    struct tm tm;
    localtime_r(&now, &tm);
    std::strftime(today, sizeof today, "%Y%m%d", &tm);
    EXPECT_EQ(reader.Volume().Date, today);

    // Records go below what is there, at the depth asked for.
    EntryList nested;
    nested.Add(
        "0\x01"
        "1\x01"
        "Before");
    ASSERT_TRUE(reader.Read(images.rockRidge, nested, 1));
    ASSERT_EQ(nested.Count(), scanned.Count() + 1);
    EXPECT_EQ(nested.Field(1, 1), "1");
}

// New disc from an image: Used is the image's data, Free 0, the date the
// volume's, the name proposed from the label in the case rule of labels.
TEST_F(DiscImage, NewDiscFromAnImage) {
    TempDir dir;
    Images images = MakeImages(dir);
    EXPECT_EQ(ProposedNameFor(images.udf), "Dvd_backup");
    EXPECT_EQ(ProposedNameFor(images.rockRidge), "My Backup 2");
    SDatentraegerData disc;
    std::string problem;
    ASSERT_TRUE(MakeNewDisc(images.udf, "Dvd", "", LabelDefaults(), disc, nullptr, &problem)) << problem;
    DiscImageReader reader;
    ASSERT_TRUE(reader.ReadVolume(images.udf));
    EXPECT_EQ(disc.Used(), std::to_string(reader.Volume().DataBytes));
    EXPECT_STREQ(disc.Free(), "0");
    EXPECT_EQ(disc.Date(), reader.Volume().Date);
    EXPECT_EQ(disc.Entries->Count(), 20);
}

// Damaged and foreign files add nothing and say why.
TEST_F(DiscImage, DamagedImagesAddNothing) {
    TempDir dir;
    Images images = MakeImages(dir);
    std::string whole = ReadWholeFile(images.rockRidge);
    std::string loop = whole;
    {
        // Point the root's first subfolder ("DEEP") back at the root itself.
        auto at = [&](size_t offset) { return static_cast<unsigned char>(loop[offset]); };
        size_t root = 16 * 2048 + 156;
        uint32_t rootSector = at(root + 2) | at(root + 3) << 8 | at(root + 4) << 16 | at(root + 5) << 24;
        size_t record = rootSector * 2048;
        record += at(record);  // "."
        record += at(record);  // ".."
        record += at(record);  // the first entry: "A_LONG..."
        ASSERT_EQ(loop.substr(record + 33, 4), "DEEP");
        for (int k = 0; k < 4; ++k) {
            loop[record + 2 + k] = loop[root + 2 + k];
            loop[record + 6 + 3 - k] = loop[root + 2 + k];  // the big-endian copy
        }
    }
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"text", "no image at all"},
        {"empty", ""},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"loop", loop},
        {"no directory", whole.substr(0, 17 * 2048)},
    };
    for (const Case& c : cases) {
        std::string path = dir.path() + "/bad.iso";
        WriteWholeFile(path, c.content);
        DiscImageReader reader;
        EntryList out;
        out.Add("kept");
        EXPECT_FALSE(reader.Read(path, out)) << c.what;
        EXPECT_EQ(out.Count(), 1) << c.what;
        EXPECT_FALSE(reader.Problem().empty()) << c.what;
    }
}

// The rules against hostile trees, whatever reader fills them.
TEST(ImageTreeRules, RefusesWhatNoSoundImageHolds) {
    ImageTree::Limits limits;
    limits.MaxEntries = 100;
    limits.MaxDepth = 20;
    limits.MaxFileSize = 1000;
    struct Case {
        const char* path;
        bool isDirectory;
        uint64_t size;
        bool refused;
    } cases[] = {
        {"a/b/ok.txt", false, 99, false},  // a second file of one name is left out
        {"./a/c", true, 0, false},
        {"a//b/again.txt", false, 1000, false},
        {"a/../x", false, 1, true},
        {"a/tab\there", false, 1, true},
        {"a/esc\x1b[0m", false, 1, true},
        {"a/del\x7f", false, 1, true},
        {"a/big", false, 1001, true},
        {"a/b/ok.txt/under", false, 1, true},  // a file holds nothing
        {"a/b", false, 1, true},               // a folder's name as a file
        {"1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19/20/21", false, 1, true},
    };
    for (const Case& c : cases) {
        ImageTree tree(limits);
        ASSERT_NE(tree.AddPath("a/b/ok.txt", false, 10, 0, S_IFREG | 0644), ImageTree::kRefused);
        ASSERT_NE(tree.AddPath("a/b", true, 0, 0, S_IFDIR | 0755), ImageTree::kRefused);  // merged
        EXPECT_EQ(tree.AddPath(c.path, c.isDirectory, c.size, 0, S_IFREG | 0644) == ImageTree::kRefused,
                  c.refused)
            << c.path;
        EXPECT_EQ(tree.Refused(), c.refused) << c.path;
        EntryList out;
        tree.Write(out, 0);
        // a, b, ok.txt and the one added
        EXPECT_EQ(out.Count(), c.refused ? 0 : c.size == 99 ? 3 : 4) << c.path;
    }
    ImageTree many(limits);
    for (int i = 0; i <= 100; ++i) many.AddPath(std::to_string(i), false, 0, 0, S_IFREG | 0644);
    EXPECT_EQ(many.Problem(), "it holds too many entries");
    ImageTree slash(limits);
    EXPECT_EQ(slash.AddChild(ImageTree::kRoot, "a/b", false, 0, 0, S_IFREG), ImageTree::kRefused);
    EXPECT_EQ(slash.Problem(), "a name holds a slash");
}

// 10 000 nested folders are refused, not read or written.
TEST(ImageTreeRules, TenThousandLevels) {
    ImageTree tree(ImageTree::Limits{});
    int32_t at = ImageTree::kRoot;
    int level = 0;
    for (; level < 10'000 && at != ImageTree::kRefused; ++level)
        at = tree.AddChild(at, "d", true, 0, 0, S_IFDIR | 0755);
    EXPECT_EQ(at, ImageTree::kRefused);
    EXPECT_LT(level, 10'000);
    EXPECT_EQ(tree.Problem(), "its folders are nested too deep");
}
