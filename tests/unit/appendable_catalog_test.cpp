#include "catalog/appendable_catalog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "platform/string_sink.h"
#include "platform/winstr.h"
#include "tests/unit/record_compare.h"
#include "tests/unit/whole_file.h"

namespace {

const char kEnd[] = "EndOfSection\r\n";

std::string Record(const std::string& name) {
    return "2" SEP "0" SEP + name + SEP "12" SEP "20240101" SEP "120000" SEP "A\r\n";
}

class AppendableCatalogTest : public SettingsFileTest {
protected:
    std::string Path(const char* name = "old.cat") const { return Dir() + "/" + name; }

    // The disc a scan would add, with settings of its own.
    SDatentraegerData NewDisc() {
        SDatentraegerData d;
        d.SetTexts({"Added", "new", "20261225", "4", "99", "no_id"});
        LabelSettings labels = SettingsDefaults();
        CopyCut(labels.BookletFormat.Titel, "Added title");
        labels.MarkLoaded();
        d.SetLabels(labels);
        d.Entries = std::make_shared<EntryList>();
        d.Entries->Add("0" SEP "0" SEP "file.txt" SEP "4" SEP "20261225" SEP "120000" SEP);
        return d;
    }

    // What loading the file whole, adding the disc and saving writes; empty
    // when that refuses the file.
    std::string SavedWhole(const std::string& text) {
        WriteWholeFile(Path("whole.cat"), text);
        TDatentraegerList list;
        if (list.Load(Path("whole.cat"), SettingsDefaults()) != 0 || list.IsDamaged()) return {};
        list.AddDisc(NewDisc());
        EXPECT_EQ(list.Save(Path("whole.cat")), 0);
        return ReadWholeFile(Path("whole.cat"));
    }

    // A file as this program writes it: discs named d0.. with the given
    // entry sections, settings and all.
    std::string Written(const std::vector<std::string>& sections) {
        std::string text = "Tembroline1.1\r\n";
        for (size_t i = 0; i < sections.size(); ++i)
            text += "d" + std::to_string(i) + SEP "desc" SEP "20240101" SEP "1" SEP "2" SEP "no_id\r\n";
        text += kEnd;
        for (const std::string& section : sections) text += section + kEnd;
        TDatentraegerList list;
        list.LoadText(text, SettingsDefaults());
        for (int32_t i = 0; i < list.Count(); ++i) {
            SDatentraegerData* d = nullptr;
            list.GetDiscPtr(i, d);
            CopyCut(d->MutableInlayFormat().Titel, ("Inlay " + std::to_string(i)).c_str());
        }
        std::string written;
        StringSink sink(written);
        EXPECT_TRUE(list.Write(sink));
        return written;
    }
};

TEST_F(AppendableCatalogTest, WritesWhatAWholeLoadAndSaveWriteOrLeavesTheFileAlone) {
    const std::string plain = Record("Readme.txt") + Record("Photo_1.jpg") + "1" SEP "1" SEP "Sub\r\n";
    const std::string odd = Record("K\xe4se &#1050; &#38;#1050; \x81 R&#38;B");
    // Lines across the pieces the check reads, odd ones among them.
    std::string big;
    for (int i = 0; big.size() < (size_t(5) << 20); ++i)
        big += i % 97 ? Record("f" + std::to_string(i)) : odd;
    // Every line decoded, and a section end across the first two pieces.
    std::string odds;
    while (odds.size() < (size_t(3) << 20)) odds += odd;
    // Its first section ends 7 bytes before the first piece does (the check
    // reads the entry sections a MiB at a time).
    const size_t firstSection = (size_t(1) << 20) - 7;
    std::string straddling;
    while (straddling.size() + 200 < firstSection) straddling += Record(std::string(50, 'y'));
    straddling += Record(std::string(firstSection - straddling.size() - 27, 'z'));
    const std::string longest = Record(std::string(2048 - 25, 'x'));
    std::string tooLong = Written({plain});
    tooLong.replace(tooLong.find(Record("Readme.txt")), Record("Readme.txt").size(),
                    Record(std::string(2049 - 25, 'x')));
    std::string references;
    for (int i = 0; i < 2000; ++i) references += "&#1050;";
    const std::string written = Written({plain, odd + plain, ""});
    std::string lf = written;
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    std::string literal = written;
    literal.replace(literal.find("Readme.txt"), 10, "R&#38;x &#228; &#01050;");
    std::string strayCr = written;
    strayCr.insert(strayCr.find("Photo_1"), "\r");
    std::string nul = written;
    nul[nul.find("Photo_1")] = '\0';
    std::string settingsCut = written;
    settingsCut.resize(settingsCut.size() - 40);
    const std::string lastSectionCut =
        "Tembroline1.1\r\nd0" SEP "\r\nd1" SEP "\r\n" + std::string(kEnd) + plain + kEnd + plain;

    struct Case {
        const char* what;
        std::string text;
        bool appends;  // written here, not left to a whole load
    };
    const std::vector<Case> cases = {
        {"CR LF, as written", written, true},
        {"no discs", Written({}), true},
        {"without settings", "Tembroline1.1\r\nd0" SEP "\r\n" + std::string(kEnd) + plain + kEnd, true},
        {"references and Windows-1252 across pieces", Written({big, plain, big}), true},
        {"only decoded records, across pieces", Written({odds}), true},
        {"a section end across pieces", Written({straddling, plain}), true},
        {"a record of the longest length", Written({longest}), true},
        {"references beyond the length in bytes", Written({Record(references)}), true},
        {"LF only", lf, false},
        {"a reference-like text kept as it stands", literal, true},
        {"a record too long", tooLong, false},
        {"a stray CR in a record", strayCr, false},
        {"a NUL in a record", nul, false},
        {"the settings cut", settingsCut, false},
        {"the last section cut", lastSectionCut, false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string expected = SavedWhole(c.text);
        WriteWholeFile(Path(), c.text);
        AppendableCatalog appendable;
        AppendableCatalog::Saved saved = AppendableCatalog::Saved::LoadWhole;
        if (appendable.Open(Path(), SettingsDefaults())) saved = appendable.Save(Path(), NewDisc());
        if (!c.appends) {
            EXPECT_EQ(saved, AppendableCatalog::Saved::LoadWhole);
            EXPECT_TRUE(ReadWholeFile(Path()) == c.text) << "the file was changed";
            continue;
        }
        ASSERT_EQ(saved, AppendableCatalog::Saved::Yes) << appendable.Problem();
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(ReadWholeFile(Path()) == expected);
    }
}

TEST_F(AppendableCatalogTest, NamesTheDiscsOfTheFile) {
    WriteWholeFile(Path(), Written({Record("a"), "", Record("b")}));
    AppendableCatalog appendable;
    ASSERT_TRUE(appendable.Open(Path(), SettingsDefaults()));
    const TDatentraegerList& discs = appendable.Discs();
    ASSERT_EQ(discs.Count(), 3);
    EXPECT_TRUE(discs.NameInUse("d1"));
    EXPECT_FALSE(discs.NameInUse("Added"));
    EXPECT_TRUE(appendable.Sound());
}

TEST_F(AppendableCatalogTest, KeepsModeAndHardLinksAndRefusesAFileChangedMeanwhile) {
    const std::string text = Written({Record("a")});
    const std::string expected = SavedWhole(text);
    WriteWholeFile(Path(), text);
    ASSERT_EQ(chmod(Path().c_str(), 0640), 0);
    ASSERT_EQ(link(Path().c_str(), Path("link.cat").c_str()), 0);
    {
        AppendableCatalog appendable;
        ASSERT_TRUE(appendable.Open(Path(), SettingsDefaults()));
        ASSERT_EQ(appendable.Save(Path(), NewDisc()), AppendableCatalog::Saved::Yes) << appendable.Problem();
    }
    EXPECT_TRUE(ReadWholeFile(Path("link.cat")) == expected) << "the hard link lost the change";
    struct stat st {};
    ASSERT_EQ(stat(Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_nlink, 2u);

    AppendableCatalog appendable;
    ASSERT_TRUE(appendable.Open(Path("link.cat"), SettingsDefaults()));
    ASSERT_TRUE(appendable.Sound());
    WriteWholeFile(Path("link.cat"), text + " ");
    EXPECT_EQ(appendable.Save(Path("link.cat"), NewDisc()), AppendableCatalog::Saved::ChangedOnDisk);
    EXPECT_TRUE(ReadWholeFile(Path("link.cat")) == text + " ");
}

}  // namespace
