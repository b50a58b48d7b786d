#include "settings/settings_store.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "label/label_defaults.h"
#include "label/sheet_settings.h"
#include "platform/system_colors.h"
#include "platform/winstr.h"
#include "tests/unit/fixed_system_colors.h"
#include "tests/unit/record_compare.h"
#include "tests/unit/unprivileged.h"

namespace {

class SettingsStoreTest : public SettingsFileTest {
protected:
    // A store of the test's settings file, loaded.
    SettingsStore Loaded() {
        SettingsStore store;
        EXPECT_TRUE(store.Load()) << store.Problem();
        return store;
    }
};

// Counts the files renamed onto one name in a folder while it lives.
class ReplacementCounter {
public:
    ReplacementCounter(const std::string& folder, const std::string& name) : name_(name) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~ReplacementCounter() {
        if (fd_ >= 0) close(fd_);
    }
    bool Works() const { return fd_ >= 0; }
    // Renames onto the name, and in-place rewrites of it, since the last call.
    int Take() {
        int count = 0;
        alignas(inotify_event) char buffer[1 << 16];
        ssize_t n;
        while ((n = read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(p);
                if (event->len > 0 && name_ == event->name) ++count;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int fd_ = -1;
    std::string name_;
};

}  // namespace

TEST_F(SettingsStoreTest, NoFileGivesTheBuiltInDefaults) {
    SettingsStore store = Loaded();
    const SheetSettings s = store.Sheet();
    const char* expected[] = {"17.0",  "37.0",  "24.0",  "9.0",   "24.0", "147.0",
                              "118.5", "120.0", "151.0", "117.5", "7.0"};
    for (int i = 0; i < SheetSettings::kTextCount; ++i)
        EXPECT_STREQ(s.Text(SheetSettings::FieldAt(i)), expected[i])
            << SheetSettings::Key(SheetSettings::FieldAt(i));
    EXPECT_EQ(s.PrintFrame, 0);
    EXPECT_EQ(s.BookletTwoPages, 1);

    const LabelDefaults d = store.Defaults();
    EXPECT_EQ(d.InlayFormat.Kind, 1);
    EXPECT_EQ(d.InlayFonts.Kind, 1);
    EXPECT_EQ(d.BookletFormat.Kind, 2);
    EXPECT_EQ(d.BookletFonts.Kind, 2);
    for (const STPrintDefault* f : {&d.InlayFormat, &d.BookletFormat}) {
        EXPECT_EQ(f->Loaded, 1);
        EXPECT_STREQ(f->Titel, "");
        EXPECT_STREQ(f->Titel2, "");
        EXPECT_STREQ(f->Fusszeile, "");
        EXPECT_STREQ(f->Dateien, "");
        EXPECT_STREQ(f->Schriftgrad, "8");
        EXPECT_STREQ(f->Spalten, "3");
        EXPECT_STREQ(f->Tiefe, "3");
        EXPECT_EQ(f->Linien, 0);
    }
    for (const STFonts* set : {&d.InlayFonts, &d.BookletFonts}) {
        EXPECT_EQ(set->Loaded, 1);
        for (const FontSpec& f : set->Fonts) {
            EXPECT_STREQ(f.LogFont.lfFaceName, "Arial");
            EXPECT_EQ(f.LogFont.lfHeight, -16);
            EXPECT_EQ(f.LogFont.lfWeight, 400);
            EXPECT_EQ(f.LogFont.lfOutPrecision, 3);
            EXPECT_EQ(f.LogFont.lfClipPrecision, 2);
            EXPECT_EQ(f.LogFont.lfQuality, 1);
            EXPECT_EQ(f.LogFont.lfPitchAndFamily, 34);
            EXPECT_EQ(f.Flags, 536871241u);
            EXPECT_EQ(f.FontType, 9220);
            EXPECT_EQ(f.PointSize, 120);
            EXPECT_EQ(f.Color, 0u);
            EXPECT_FALSE(f.Style.has_value());
        }
    }
}

TEST_F(SettingsStoreTest, SheetTextsAreCutCommasBecomePointsFlagsCountOnlyOne) {
    WriteIni(
        "[ZINDO]\r\nBooklet_W=118,7\r\nBooklet_H=118.75\r\nInlayX=-3,5\r\nPrintFrame=2\r\n"
        "BookletTwoPages=0\r\nInlayY=1234567890123456789012345678901234567890\r\n");
    SheetSettings s = Loaded().Sheet();
    EXPECT_STREQ(s.Booklet_W, "118.7");
    EXPECT_STREQ(s.Booklet_H, "118.75");
    EXPECT_STREQ(s.InlayY, "12345678901234567890123456789012");  // cut to the field's 32 characters
    EXPECT_STREQ(s.InlayX, "-3.5");
    EXPECT_STREQ(s.Inlay_W, "151.0");
    EXPECT_EQ(s.PrintFrame, 0);  // only 1 counts
    EXPECT_EQ(s.BookletTwoPages, 0);

    WriteIni("[ZINDO]\r\nPrintFrame= 1 \r\nBookletTwoPages=1x\r\n");
    s = Loaded().Sheet();
    EXPECT_EQ(s.PrintFrame, 1);
    EXPECT_EQ(s.BookletTwoPages, 1);
}

TEST_F(SettingsStoreTest, SheetKeysAreWrittenInOrderAndReadBack) {
    SheetSettings s;
    CopyCut(s.Inlay2Y, "150.5");
    s.PrintFrame = 1;
    s.BookletTwoPages = 0;
    ASSERT_TRUE(Loaded().SaveSheet(s));
    std::string text = ReadWholeFile(IniPath());
    const char* order[] = {"BookletX=17.0",    "BookletY=37.0", "InlayX=24.0",     "InlayY=9.0",
                           "Inlay2X=24.0",     "Inlay2Y=150.5", "Booklet_W=118.5", "Booklet_H=120.0",
                           "Inlay_W=151.0",    "Inlay_H=117.5", "InlayEdge_W=7.0", "PrintFrame=1",
                           "BookletTwoPages=0"};
    size_t at = 0;
    for (const char* line : order) {
        size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " missing or out of order in\n" << text;
        at = found;
    }
    const SheetSettings back = Loaded().Sheet();
    EXPECT_STREQ(back.Inlay2Y, "150.5");
    EXPECT_EQ(back.PrintFrame, 1);
    EXPECT_EQ(back.BookletTwoPages, 0);
}

TEST_F(SettingsStoreTest, FormatValuesAreCutAndConverted) {
    struct Case {
        const char* line;
        const char* schriftgrad;
        const char* dateien;
        int32_t linien;
    } cases[] = {
        {"Linien=1", "8", "", 1},
        {"Linien= 1", "8", "", 1},
        {"Linien=yes", "8", "", 0},
        {"Linien=2", "8", "", 0},
        {"Linien=", "8", "", 0},
        {"Schriftgrad=1234", "123", "", 0},
        {"Dateien=*.jpg;*.png;*.gif;*.tif;*.bmp;*.raw", "8", "*.jpg;*.png;*.gif;*.tif;*.bmp;", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteIni(std::string("[booklet]\n") + c.line + "\n");
        const STPrintDefault f = Loaded().Defaults().BookletFormat;
        EXPECT_STREQ(f.Schriftgrad, c.schriftgrad);
        EXPECT_STREQ(f.Dateien, c.dateien);
        EXPECT_EQ(f.Linien, c.linien);
        EXPECT_EQ(f.Kind, 2);
        EXPECT_EQ(f.Loaded, 1);
    }
}

TEST_F(SettingsStoreTest, FontValuesTakeTheirLowBitsSaturateAndFollowTheStyleRules) {
    WriteIni(
        "[INLAY_TITLE]\nValidFontData=0\nlfItalic=255\nlfUnderline=256\nFontType=70000\nlfHeight=12pt\n"
        "Style=NULL\nlfFaceName=A face name that is far longer than thirty-one characters\n"
        "[INLAY_TITLE2]\nStyle=\nlfWeight=-700\nColor=16711680\n"
        "[INLAY_FOOTER]\nStyle=Bold Italic\nlfHeight=2147483648\nlfWidth=99999999999\n"
        "lfEscapement=-99999999999\nPointSize=2147483648\nFlags=4294967296\nColor=-2147483649\n");
    const STFonts fonts = Loaded().Defaults().InlayFonts;
    const FontSpec &a = fonts.Fonts[Title], &b = fonts.Fonts[Title2], &c = fonts.Fonts[Footer],
                   &missing = fonts.Fonts[Structure];
    EXPECT_EQ(a.LogFont.lfItalic, 255);
    EXPECT_EQ(a.LogFont.lfUnderline, 0);
    EXPECT_EQ(a.FontType, 70000 - 65536);
    EXPECT_EQ(a.LogFont.lfHeight, 12);
    EXPECT_EQ(a.LogFont.lfWeight, 400);  // ValidFontData=0 does not stop the read
    EXPECT_STREQ(a.LogFont.lfFaceName, "A face name that is far longer ");
    EXPECT_FALSE(a.Style.has_value());
    EXPECT_EQ(b.Style, std::string());
    EXPECT_EQ(b.LogFont.lfWeight, 0);
    EXPECT_EQ(b.Color, 0xFF0000u);
    EXPECT_EQ(c.Style, std::string("Bold Italic"));
    // Sizes stop at their limits, angles stay within one turn, bit fields saturate.
    EXPECT_EQ(c.LogFont.lfHeight, 16384);
    EXPECT_EQ(c.LogFont.lfWidth, 16384);
    EXPECT_EQ(c.LogFont.lfEscapement, -99999999999 % 3600);
    EXPECT_EQ(c.PointSize, 40960);
    EXPECT_EQ(c.Flags, static_cast<uint32_t>(INT32_MAX));
    EXPECT_EQ(c.Color, static_cast<uint32_t>(INT32_MIN));
    EXPECT_FALSE(missing.Style.has_value());
}

TEST_F(SettingsStoreTest, SavedDefaultsReadBackFieldForField) {
    STFonts fonts;
    fonts.Kind = 1;
    for (int e = 0; e < FontElementCount; ++e) fonts.Fonts[e] = DistinctFont(e);
    fonts.Fonts[Title2].Style.reset();
    fonts.Fonts[Footer].Style = std::string();
    fonts.Fonts[Structure].Flags = 0x80000001u;  // top bit set survives the signed text
    STPrintDefault format;
    format.Kind = 1;
    CopyCut(format.Titel, "Tütel Кино");
    CopyCut(format.Titel2, "Spine");
    CopyCut(format.Fusszeile, "Footer");
    CopyCut(format.Schriftgrad, "10");
    CopyCut(format.Spalten, "6");
    CopyCut(format.Dateien, "*.mp3,*.ogg");
    CopyCut(format.Tiefe, "10");
    format.Linien = 1;
    ASSERT_TRUE(Loaded().SaveLabelDefaults(LabelKind::Inlay, format, fonts, SystemColors::Classic()));

    const LabelDefaults d = Loaded().Defaults();
    ExpectSameFonts(d.InlayFonts, fonts, "inlay");
    ExpectSameFormat(d.InlayFormat, format, "inlay");
    std::string ini = ReadWholeFile(IniPath());
    EXPECT_NE(ini.find("[INLAY_FOOTER]\r\nValidFontData=1\r\nlfHeight=-15\r\n"), std::string::npos) << ini;
    // An empty style is an empty value here (the catalogue keeps "NULL"); no style is "NULL".
    auto section = [&ini](const std::string& header) {
        const size_t begin = ini.find(header);
        return begin == std::string::npos ? std::string()
                                          : ini.substr(begin, ini.find('[', begin + 1) - begin);
    };
    EXPECT_NE(section("[INLAY_FOOTER]").find("\r\nStyle=\r\n"), std::string::npos) << ini;
    EXPECT_NE(section("[INLAY_TITLE2]").find("\r\nStyle=NULL\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Linien=1\r\n"), std::string::npos);
    // Windows-1252 in the file, a reference for what it lacks.
    EXPECT_NE(ini.find("Titel=T\xFCtel &#1050;&#1080;&#1085;&#1086;\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("lfFaceName=Face \xE4 0\r\n"), std::string::npos) << ini;
}

TEST_F(SettingsStoreTest, LineBreaksInATextCannotAddKeys) {
    STPrintDefault format;
    format.Kind = 2;
    CopyCut(format.Titel, "a\r\n[INLAY]\nTiefe=9");
    ASSERT_TRUE(Loaded().SaveLabelDefaults(LabelKind::Booklet, format, STFonts(), SystemColors::Classic()));
    const LabelDefaults d = Loaded().Defaults();
    EXPECT_STREQ(d.BookletFormat.Titel, "a??[INLAY]?Tiefe=9");
    EXPECT_STREQ(d.InlayFormat.Tiefe, "3");
}

TEST_F(SettingsStoreTest, SystemColorIsSavedAsItsCurrentRgb) {
    STFonts fonts;
    fonts.Fonts[Title].Color = 0x80000005u;
    ASSERT_TRUE(
        Loaded().SaveLabelDefaults(LabelKind::Booklet, STPrintDefault(), fonts, SystemColors::Classic()));
    const FixedSystemColors desktop(5, 0x123456u, 0xABCDEFu);
    ASSERT_TRUE(Loaded().SaveLabelDefaults(LabelKind::Inlay, STPrintDefault(), fonts, desktop));
    const LabelDefaults d = Loaded().Defaults();
    EXPECT_EQ(d.BookletFonts.Fonts[Title].Color, 0xFFFFFFu);  // window background of the built-in table
    EXPECT_EQ(d.InlayFonts.Fonts[Title].Color, 0x123456u);
}

TEST_F(SettingsStoreTest, EachCommandReplacesTheFileOnce) {
    WriteIni("; kept\r\n[ZINDO]\r\nBookletX=12.0\r\n[Other]\r\nk=v\r\n");
    SettingsStore store = Loaded();
    ReplacementCounter counter(Dir() + "/tembroline", "ZINDO.INI");
    ASSERT_TRUE(counter.Works());
    LabelDefaults defaults = store.Defaults();
    CopyCut(defaults.BookletFormat.Titel, "Booklet");
    ASSERT_TRUE(store.SaveLabelDefaults(LabelKind::Booklet, defaults.BookletFormat, defaults.BookletFonts,
                                        SystemColors::Classic()));
    EXPECT_EQ(counter.Take(), 1) << "one OK of the properties dialog";
    SheetSettings sheet = store.Sheet();
    CopyCut(sheet.InlayX, "25.0");
    ASSERT_TRUE(store.SaveSheet(sheet));
    EXPECT_EQ(counter.Take(), 1) << "one OK of the form setup";

    const std::string ini = ReadWholeFile(IniPath());
    EXPECT_EQ(ini.rfind("; kept\r\n[ZINDO]\r\nBookletX=12.0\r\n", 0), 0u) << ini;
    EXPECT_NE(ini.find("[Other]\r\nk=v\r\n"), std::string::npos);
    SettingsStore again = Loaded();
    EXPECT_STREQ(again.Defaults().BookletFormat.Titel, "Booklet");
    EXPECT_STREQ(again.Sheet().InlayX, "25.0");
}

TEST_F(SettingsStoreTest, AFileChangedMeanwhileKeepsItsOtherSections) {
    SettingsStore store = Loaded();
    WriteIni("[ZINDO]\r\nBookletX=11.0\r\n");  // another run saved its form setup
    LabelDefaults defaults = store.Defaults();
    ASSERT_TRUE(store.SaveLabelDefaults(LabelKind::Inlay, defaults.InlayFormat, defaults.InlayFonts,
                                        SystemColors::Classic()));
    EXPECT_STREQ(Loaded().Sheet().BookletX, "11.0");
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadGivesDefaultsAReasonAndIsNeverWritten) {
    ASSERT_EQ(chmod(Dir().c_str(), 0755), 0);
    const std::string folder = Dir() + "/tembroline";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"FIFO", [&] { mkfifo(IniPath().c_str(), 0666); }, "not a regular file"},
        {"folder", [&] { mkdir(IniPath().c_str(), 0755); }, "not a regular file"},
        {"no read permission",
         [&] {
             WriteIni("[ZINDO]\r\nBookletX=1.0\r\n");
             chmod(IniPath().c_str(), 0200);
             if (geteuid() == 0) chown(IniPath().c_str(), kNobody, kNobody);
         },
         std::strerror(EACCES)},
    };
    alarm(20);  // reading a FIFO without a writer would hang here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        auto check = [&] {
            SettingsStore store;
            bool ok = !store.Load() && store.Problem() == IniPath() + ": " + c.reason &&
                      std::strcmp(store.Sheet().BookletX, "17.0") == 0 &&
                      std::strcmp(store.Defaults().BookletFormat.Spalten, "3") == 0;
            SheetSettings sheet;
            return ok && !store.SaveSheet(sheet) && store.Problem() == IniPath() + ": " + c.reason;
        };
        if (c.reason == std::strerror(EACCES)) {
            EXPECT_AS_UNPRIVILEGED(check, "the unreadable file was not reported or was written");
            chmod(IniPath().c_str(), 0644);
            EXPECT_EQ(ReadWholeFile(IniPath()), "[ZINDO]\r\nBookletX=1.0\r\n");
        } else {
            EXPECT_TRUE(check());
        }
        std::filesystem::remove(IniPath());
    }
    alarm(0);
}

TEST_F(SettingsStoreTest, AFailedSaveNamesTheFileAndTheReason) {
    WriteWholeFile(Dir() + "/not-a-folder", "");
    setenv("XDG_CONFIG_HOME", (Dir() + "/not-a-folder").c_str(), 1);
    SettingsStore store;
    EXPECT_FALSE(store.SaveSheet(SheetSettings()));
    EXPECT_EQ(store.Problem(), Dir() + "/not-a-folder/tembroline: " + std::strerror(ENOTDIR));
    EXPECT_FALSE(
        store.SaveLabelDefaults(LabelKind::Booklet, STPrintDefault(), STFonts(), SystemColors::Classic()));
}
