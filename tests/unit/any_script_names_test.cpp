#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "catalog/disc_scanner.h"
#include "catalog/entry_list.h"
#include "label/label_tree.h"
#include "platform/utf8_text.h"
#include "search/catalog_search.h"
#include "tests/unit/listing_text.h"
#include "tests/unit/record_compare.h"
#include "tests/unit/whole_file.h"

namespace {

struct Name {
    const char* onDisc;  // the file-system name
    const char* text;    // the name the catalogue keeps
    const char* search;  // a search text in another case that finds it
};

// About ten scripts, and a name that is no UTF-8.
const Name kNames[] = {
    {"Кино - Группа крови.mp3", "Кино - Группа крови.mp3", "КИНО"},
    {"σοφία.txt", "σοφία.txt", "ΣΟΦΙΑ"},
    {"日本語のファイル.txt", "日本語のファイル.txt", "日本語"},
    {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xE2\x80\x8F.txt", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xE2\x80\x8F.txt",
     "\xD7\xA9\xD7\x9C"},                                         // Hebrew with a right-to-left mark
    {"مرحبا\xE2\x80\x8F.doc", "مرحبا\xE2\x80\x8F.doc", "مرحبا"},  // Arabic
    {"नमस्ते.txt", "नमस्ते.txt", "नमस्ते"},                             // Devanagari
    {"family 👨‍👩‍👧 👍🏽.png", "family 👨‍👩‍👧 👍🏽.png",
     "👍🏽"},                                                      // joiners, skin tone
    {"Cafe\xCC\x81 nfd.txt", "Cafe\xCC\x81 nfd.txt", "CAFE\xCC\x81"},  // combining accent
    {"Café nfc.txt", "Café nfc.txt", "CAFÉ"},
    {"€ Œuvre ärger.txt", "€ Œuvre ärger.txt", "ŒUVRE ÄRGER"},
    {"latin1 caf\xE9.txt", "latin1 café.txt", "CAFÉ.TXT"},  // not UTF-8: read as Windows-1252
};

void MakeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
}

class AnyScriptNames : public SettingsFileTest {};

}  // namespace

// Scan, save, load, search and the label tree all keep the names; the file is
// Windows-1252 with references, and a second save is the same file.
TEST_F(AnyScriptNames, RoundTripThroughScanSaveLoadSearchAndTheLabelTree) {
    const std::string folder = Dir() + "/disc";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((folder + "/Музыка").c_str(), 0755), 0);
    for (const Name& n : kNames) MakeFile(folder + "/Музыка/" + n.onDisc);

    auto entries = std::make_shared<EntryList>();
    ASSERT_TRUE(ScanDirectory(folder, *entries, 0));
    TDatentraegerList catalog;
    SDatentraegerData disc;
    disc.SetName("Диск 日本 😀");
    disc.SetDescription("ΣΟΦΙΑ € &#1050;");
    disc.Entries = entries;
    catalog.AddDisc(disc);
    const std::string path = Dir() + "/any.cat";
    ASSERT_EQ(catalog.Save(path), 0);
    const std::string saved = ReadWholeFile(path);
    EXPECT_EQ(saved.find('\xD0'), std::string::npos) << "the file holds UTF-8";
    EXPECT_NE(saved.find("latin1 caf\xE9.txt"), std::string::npos);
    EXPECT_NE(saved.find("&#38;#1050;"), std::string::npos) << "a literal reference is kept literal";

    TDatentraegerList loaded;
    ASSERT_EQ(loaded.Load(path, SettingsDefaults()), 0);
    EXPECT_FALSE(loaded.IsDamaged());
    const SDatentraegerData* back = loaded.Disc(0);
    ASSERT_TRUE(back && back->Entries);
    EXPECT_STREQ(back->Name(), "Диск 日本 😀");
    EXPECT_STREQ(back->Description(), "ΣΟΦΙΑ € &#1050;");
    std::vector<std::string> names;
    for (int32_t i = 0; i < back->Entries->Count(); ++i) names.emplace_back(back->Entries->Field(i, 3));
    for (const Name& n : kNames) {
        EXPECT_NE(std::find(names.begin(), names.end(), n.text), names.end()) << n.text;
        EXPECT_TRUE(IsValidUtf8(n.text));
    }

    ASSERT_EQ(loaded.Save(Dir() + "/again.cat"), 0);
    EXPECT_EQ(ReadWholeFile(Dir() + "/again.cat"), saved) << "a second save changed the file";

    for (const Name& n : kNames) {
        CatalogSearch search({n.search, true, false});
        EntryList hits;
        search.Run(loaded, hits);
        bool found = false;
        // Hits show names with ASCII letters in lower case.
        for (int32_t i = 0; i < hits.Count(); ++i)
            found = found || FoldCase(hits.Field(i, 2)) == FoldCase(n.text);
        EXPECT_TRUE(found) << n.search << " finds " << n.text;
    }

    LabelTree tree;
    tree.Refresh(back->Entries->Records(), back->Name(), "*.*", "2");
    for (const Name& n : kNames) EXPECT_GE(FindNode(tree, n.text), 0) << n.text;
    EXPECT_EQ(FindNode(tree, "Диск 日本 😀"), 0);
}

// A file written by the previous version (Windows-1252 only) reads as it
// always did, reference-like texts in it included; the corpus test saves it
// byte for byte.
TEST_F(AnyScriptNames, AFileOfThePreviousVersionReadsUnchanged) {
    const std::string path = std::string(TEMBROLINE_CATALOG_SAMPLES) + "/windows_1252_texts.cat";
    TDatentraegerList catalog;
    ASSERT_EQ(catalog.Load(path, SettingsDefaults()), 0);
    EXPECT_FALSE(catalog.IsDamaged());
    const SDatentraegerData* disc = catalog.Disc(0);
    ASSERT_TRUE(disc && disc->Entries);
    EXPECT_STREQ(disc->Name(), "Übersicht €");
    EXPECT_STREQ(disc->Description(), "Tom & Jerry &#65;");
    EXPECT_EQ(disc->Entries->Field(1, 3), "literal &#1050x; &#01050;.txt");
    EXPECT_EQ(disc->Entries->Field(2, 3), "Ärger Œuvre.txt");
    EXPECT_STREQ(disc->BookletFormat().Titel, "Grüße «Titel»");
}
