#include <gtest/gtest.h>

#include <string>

#include "platform/winstr.h"
#include "label/label_defaults.h"
#include "label/st_fonts.h"
#include "label/st_print_default.h"
#include "platform/system_colors.h"
#include "tests/unit/record_compare.h"

namespace {

using LabelSettingsFile = SettingsFileTest;

TEST_F(LabelSettingsFile, NoFileGivesTheBuiltInDefaults) {
    LabelDefaults d;
    d.Load();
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

TEST_F(LabelSettingsFile, FormatValuesAreCutAndConverted) {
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
    std::string ini;
    for (size_t i = 0; i < std::size(cases); ++i)
        ini += "[S" + std::to_string(i) + "]\n" + cases[i].line + "\n";
    WriteIni(ini);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].line);
        STPrintDefault f;
        f.Kind = 2;
        f.LoadDefaults(("S" + std::to_string(i)).c_str());
        EXPECT_STREQ(f.Schriftgrad, cases[i].schriftgrad);
        EXPECT_STREQ(f.Dateien, cases[i].dateien);
        EXPECT_EQ(f.Linien, cases[i].linien);
        EXPECT_EQ(f.Kind, 2);
        EXPECT_EQ(f.Loaded, 1);
    }
}

TEST_F(LabelSettingsFile, FontValuesTakeTheirLowBitsAndStyleRules) {
    WriteIni(
        "[A]\nValidFontData=0\nlfItalic=255\nlfUnderline=256\nFontType=70000\nlfHeight=12pt\nStyle=NULL\n"
        "lfFaceName=A face name that is far longer than thirty-one characters\n"
        "[B]\nStyle=\nlfWeight=-700\nColor=16711680\n"
        "[C]\nStyle=Bold Italic\n");
    FontSpec a, b, c, missing;
    LoadFont(a, "A");
    LoadFont(b, "B");
    LoadFont(c, "C");
    LoadFont(missing, "NoSuchSection");
    EXPECT_EQ(a.LogFont.lfItalic, 255);
    EXPECT_EQ(a.LogFont.lfUnderline, 0);
    EXPECT_EQ(a.FontType, 70000 - 65536);
    EXPECT_EQ(a.LogFont.lfHeight, 12);
    EXPECT_EQ(a.LogFont.lfWeight, 400);  // ValidFontData=0 does not stop the read
    EXPECT_STREQ(a.LogFont.lfFaceName, "A face name that is far longer ");
    EXPECT_FALSE(a.Style.has_value());
    EXPECT_EQ(b.Style, std::string());
    EXPECT_EQ(b.LogFont.lfWeight, -700);
    EXPECT_EQ(b.Color, 0xFF0000u);
    EXPECT_EQ(c.Style, std::string("Bold Italic"));
    EXPECT_FALSE(missing.Style.has_value());
}

TEST_F(LabelSettingsFile, SaveThenLoadKeepsEveryStoredField) {
    STFonts fonts;
    fonts.Kind = 1;
    for (int e = 0; e < FontElementCount; ++e) fonts.Fonts[e] = DistinctFont(e);
    fonts.Fonts[Title2].Style.reset();
    fonts.Fonts[Footer].Style = std::string();
    fonts.Fonts[Structure].Flags = 0x80000001u;  // top bit set survives the signed text
    STPrintDefault format;
    format.Kind = 1;
    CopyCut(format.Titel, "T\xFCtel");
    CopyCut(format.Titel2, "Spine");
    CopyCut(format.Fusszeile, "Footer");
    CopyCut(format.Schriftgrad, "10");
    CopyCut(format.Spalten, "6");
    CopyCut(format.Dateien, "*.mp3,*.ogg");
    CopyCut(format.Tiefe, "10");
    format.Linien = 1;
    fonts.SaveDefaults("INLAY");
    format.SaveDefaults("INLAY");

    LabelDefaults d;
    d.Load();
    ExpectSameFonts(d.InlayFonts, fonts, "inlay");
    ExpectSameFormat(d.InlayFormat, format, "inlay");
    std::string ini = ReadWholeFile(IniPath());
    EXPECT_NE(ini.find("[INLAY_FOOTER]\r\nValidFontData=1\r\nlfHeight=-15\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Style=\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Style=NULL\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Linien=1\r\n"), std::string::npos);
}

TEST_F(LabelSettingsFile, LineBreaksInATextCannotAddKeys) {
    STPrintDefault format;
    format.Kind = 2;
    CopyCut(format.Titel, "a\r\n[INLAY]\nTiefe=9");
    ASSERT_TRUE(format.SaveDefaults("BOOKLET"));
    LabelDefaults d;
    d.Load();
    EXPECT_STREQ(d.BookletFormat.Titel, "a??[INLAY]?Tiefe=9");
    EXPECT_STREQ(d.InlayFormat.Tiefe, "3");
}

TEST_F(LabelSettingsFile, UnwritableFileIsReported) {
    WriteWholeFile(Dir() + "/not-a-folder", "");
    setenv("XDG_CONFIG_HOME", (Dir() + "/not-a-folder").c_str(), 1);
    STPrintDefault format;
    STFonts fonts;
    EXPECT_FALSE(format.SaveDefaults("BOOKLET"));
    EXPECT_FALSE(fonts.SaveDefaults("BOOKLET"));
}

uint32_t TestPalette(int index) {
    return index == 5 ? 0x123456u : 0xABCDEFu;
}

TEST_F(LabelSettingsFile, SystemColourIsSavedAsItsCurrentRgb) {
    FontSpec f;
    f.Color = 0x80000005u;
    SaveFont(f, "Builtin");
    SystemColorLookup previous = SetSystemColorLookup(TestPalette);
    SaveFont(f, "Palette");
    SetSystemColorLookup(previous);
    FontSpec builtin, palette;
    LoadFont(builtin, "Builtin");
    LoadFont(palette, "Palette");
    EXPECT_EQ(builtin.Color, 0xFFFFFFu);  // window background of the built-in table
    EXPECT_EQ(palette.Color, 0x123456u);
    EXPECT_EQ(ResolveColor(0x80000008u), 0u);  // window text
    EXPECT_EQ(ResolveColor(0x00112233u), 0x00112233u);
}

TEST(LabelRecords, SectionNamePrefixFollowsKind) {
    STPrintDefault format;
    STFonts fonts;
    std::string a = "x", b, c, d;
    format.Kind = 1;
    format.AppendSectionName(a);
    format.Kind = 2;
    format.AppendSectionName(b);
    fonts.Kind = 1;
    fonts.AppendSectionName(c);
    fonts.Kind = 2;
    fonts.AppendSectionName(d);
    EXPECT_EQ(a, "xINLAY_FORMAT_");
    EXPECT_EQ(b, "BOOKLET_FORMAT_");
    EXPECT_EQ(c, "INLAY_FONT_");
    EXPECT_EQ(d, "BOOKLET_FONT_");
}

}  // namespace
