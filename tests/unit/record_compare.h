#pragma once

#include <gtest/gtest.h>

#include <string>

#include "label/font_set.h"
#include "label/label_defaults.h"
#include "label/print_format.h"
#include "settings/settings_store.h"
#include "tests/unit/temp_dir.h"
#include "tests/unit/whole_file.h"

// The record field separator, for building records from literals.
#define SEP "\x01"

// Field-by-field comparison of the stored parts of the label records.
inline void ExpectSameFont(const FontSpec& a, const FontSpec& b, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(a.Flags, b.Flags);
    EXPECT_EQ(a.LogFont.lfHeight, b.LogFont.lfHeight);
    EXPECT_EQ(a.LogFont.lfWidth, b.LogFont.lfWidth);
    EXPECT_EQ(a.LogFont.lfEscapement, b.LogFont.lfEscapement);
    EXPECT_EQ(a.LogFont.lfOrientation, b.LogFont.lfOrientation);
    EXPECT_EQ(a.LogFont.lfWeight, b.LogFont.lfWeight);
    EXPECT_EQ(a.LogFont.lfItalic, b.LogFont.lfItalic);
    EXPECT_EQ(a.LogFont.lfUnderline, b.LogFont.lfUnderline);
    EXPECT_EQ(a.LogFont.lfStrikeOut, b.LogFont.lfStrikeOut);
    EXPECT_EQ(a.LogFont.lfCharSet, b.LogFont.lfCharSet);
    EXPECT_EQ(a.LogFont.lfOutPrecision, b.LogFont.lfOutPrecision);
    EXPECT_EQ(a.LogFont.lfClipPrecision, b.LogFont.lfClipPrecision);
    EXPECT_EQ(a.LogFont.lfQuality, b.LogFont.lfQuality);
    EXPECT_EQ(a.LogFont.lfPitchAndFamily, b.LogFont.lfPitchAndFamily);
    EXPECT_STREQ(a.LogFont.lfFaceName, b.LogFont.lfFaceName);
    EXPECT_EQ(a.PointSize, b.PointSize);
    EXPECT_EQ(a.Color, b.Color);
    EXPECT_EQ(a.Style, b.Style);
    EXPECT_EQ(a.FontType, b.FontType);
}

inline void ExpectSameFonts(const FontSet& a, const FontSet& b, const std::string& where) {
    for (int e = 0; e < FontElementCount; ++e)
        ExpectSameFont(a.Fonts[e], b.Fonts[e], where + FontSectionSuffix(e));
}

inline void ExpectSameFormat(const PrintFormat& a, const PrintFormat& b, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_STREQ(a.Titel, b.Titel);
    EXPECT_STREQ(a.Titel2, b.Titel2);
    EXPECT_STREQ(a.Fusszeile, b.Fusszeile);
    EXPECT_STREQ(a.Schriftgrad, b.Schriftgrad);
    EXPECT_STREQ(a.Spalten, b.Spalten);
    EXPECT_STREQ(a.Dateien, b.Dateien);
    EXPECT_STREQ(a.Tiefe, b.Tiefe);
    EXPECT_EQ(a.Linien, b.Linien);
}

// A font with a non-default value in every stored field.
inline FontSpec DistinctFont(int seed) {
    FontSpec f;
    f.Flags = 0x20000149u + static_cast<uint32_t>(seed);
    f.LogFont.lfHeight = -13 - seed;
    f.LogFont.lfWidth = 7 + seed;
    f.LogFont.lfEscapement = 900;
    f.LogFont.lfOrientation = -900;
    f.LogFont.lfWeight = 700;
    f.LogFont.lfItalic = 255;
    f.LogFont.lfUnderline = 1;
    f.LogFont.lfStrikeOut = 1;
    f.LogFont.lfCharSet = 238;
    f.LogFont.lfOutPrecision = 4;
    f.LogFont.lfClipPrecision = 5;
    f.LogFont.lfQuality = 6;
    f.LogFont.lfPitchAndFamily = 18;
    std::snprintf(f.LogFont.lfFaceName, sizeof f.LogFont.lfFaceName, "Face ä %d", seed);
    f.PointSize = 95 + seed;
    f.Color = 0x00336699u + static_cast<uint32_t>(seed);
    f.FontType = 0x2404;
    f.Style = std::string("Bold ") + std::to_string(seed);
    return f;
}

// Points the settings file at a fresh temporary folder for the life of a test.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1); }
    std::string IniPath() const { return dir_.path() + "/tembroline/ZINDO.INI"; }
    void WriteIni(const std::string& content) { WriteWholeFile(IniPath(), content); }
    const std::string& Dir() const { return dir_.path(); }

private:
    TempDir dir_;
};

// The label defaults of the settings file, as the program reads them.
inline LabelDefaults SettingsDefaults() {
    SettingsStore store;
    store.Load();
    return store.Defaults();
}
