#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "label/font_height.h"
#include "label/sheet_settings.h"
#include "render/device_scale.h"
#include "render/sheet_fields.h"

TEST(SheetSettingsRecord, FieldsAddressTheirTextsAndKeys) {
    SheetSettings s;
    EXPECT_EQ(s.Text(SheetField::BookletX), s.BookletX);
    EXPECT_EQ(s.Text(SheetField::Inlay2Y), s.Inlay2Y);
    EXPECT_EQ(s.Text(SheetField::BookletWidth), s.Booklet_W);
    EXPECT_EQ(s.Text(SheetField::SpineWidth), s.InlayEdge_W);
    EXPECT_STREQ(SheetSettings::Key(SheetField::InlayY), "InlayY");
    EXPECT_STREQ(SheetSettings::Key(SheetField::InlayHeight), "Inlay_H");
}

TEST(DeviceScale, PixelsPerMillimetreAndTruncation) {
    DeviceCaps caps;
    caps.horzRes = 4800;
    caps.horzSizeMm = 203;
    caps.vertRes = 6800;
    caps.vertSizeMm = 288;
    caps.physOffsetX = 7;
    caps.physOffsetY = 9;
    DeviceScale scale = DeviceScale::FromCaps(caps);
    EXPECT_NEAR(scale.pxPerMmX, 23.645, 0.0005);
    EXPECT_NEAR(scale.pxPerMmY, 23.611, 0.0005);
    EXPECT_EQ(scale.physX, 7);
    EXPECT_EQ(scale.physY, 9);
    EXPECT_EQ(scale.MmToDeviceX(17.0), 401);   // 401.97, never rounded up
    EXPECT_EQ(scale.MmToDeviceY(10.0), 236);   // 236.11
    EXPECT_EQ(scale.MmToDeviceX(-5.0), -118);  // toward zero: -118.2
    EXPECT_EQ(scale.MmToDeviceX(1e12), INT32_MAX);

    DeviceScale none = DeviceScale::FromCaps(DeviceCaps{});
    EXPECT_EQ(none.pxPerMmX, 0.0f);
    EXPECT_EQ(none.MmToDeviceX(100.0), 0);
}

TEST(SheetFields, FormatOneDecimal) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{118.5, "118.5"}, {6, "6.0"},     {0.5, "0.5"},     {0, "0.0"},       {0.04, "0.0"},
                 {-5, "-5.0"},     {-0.5, "-0.5"}, {118.7, "118.7"}, {99.96, "100.0"}, {12345.678, "12345.7"},
                 {24.25, "24.3"},  {0.15, "0.2"}};
    for (const Case& c : cases) EXPECT_EQ(FormatOneDecimal(c.v), c.text) << c.v;
}

TEST(SheetFields, NormaliseOffsetsAndClampSizes) {
    // Index = control id - 230: six offsets, then Booklet_W, Booklet_H, Inlay_W, Inlay_H, InlayEdge_W.
    SheetFieldTexts texts = {"17",    "-5",  "24,25", "abc", "  9.", "147.04",
                             "118,7", "130", "200",   "xyz", "8.0"};
    NormalizeSheetFields(texts);
    SheetFieldTexts expected = {"17.0",  "-5.0",  "24.3",  "0.0",   "9.0", "147.0",
                                "118.7", "122.0", "154.0", "116.0", "8.0"};
    EXPECT_EQ(texts, expected);

    texts = {"", "", "", "", "", "", "", "117.9", "", "", "5.99"};
    NormalizeSheetFields(texts);
    EXPECT_EQ(texts[6], "118.0");  // letters or nothing: the minimum
    EXPECT_EQ(texts[7], "118.0");
    EXPECT_EQ(texts[8], "148.0");
    EXPECT_EQ(texts[10], "6.0");
    EXPECT_EQ(texts[0], "0.0");

    // Only the first 29 characters are read.
    texts[0] = "0000000000000000000000000001.5";  // 30 characters: the last digit is not read
    NormalizeSheetFields(texts);
    EXPECT_EQ(texts[0], "1.0");
}

TEST(SheetFields, TypedHundredthsRoundHalfUp) {
    // Typed texts, as form setup normalises them: a 5 in the second place
    // rounds up, in every one of the thousand texts 0.05 .. 99.95.
    SheetFieldTexts texts = SheetTexts(SheetSettings{});
    const char* typed[][2] = {{"6.15", "6.2"}, {"2.45", "2.5"},   {"32.35", "32.4"},
                              {"0.45", "0.5"}, {"-2.45", "-2.5"}, {"118,45", "118.5"}};
    for (const auto& t : typed) {
        texts[0] = t[0];
        NormalizeSheetFields(texts);
        EXPECT_EQ(texts[0], t[1]) << t[0];
    }
    for (int tenths = 0; tenths < 1000; ++tenths) {
        char text[16], expected[16];
        std::snprintf(text, sizeof text, "%d.%d5", tenths / 10, tenths % 10);
        std::snprintf(expected, sizeof expected, "%d.%d", (tenths + 1) / 10, (tenths + 1) % 10);
        texts[1] = text;
        NormalizeSheetFields(texts);
        EXPECT_EQ(texts[1], expected) << text;
    }
}

TEST(SheetFields, TextsBetweenRecordAndDialog) {
    SheetSettings s;
    SheetFieldTexts texts = SheetTexts(s);
    EXPECT_EQ(texts[0], "17.0");
    EXPECT_EQ(texts[6], "118.5");
    texts[6] = "118.75";
    texts[1] = "-12.5";
    texts[2] = std::string(40, '7');
    StoreSheetTexts(texts, s);
    EXPECT_STREQ(s.Booklet_W, "118.75");
    EXPECT_STREQ(s.BookletY, "-12.5");
    EXPECT_EQ(std::string(s.InlayX), std::string(32, '7'));  // cut to the field's 32 characters
}

TEST(FontHeight, PointsAndHeightsAtADpi) {
    EXPECT_EQ(PointsToHeight(8, 96), -11);
    EXPECT_EQ(PointsToHeight(12, 96), -16);
    EXPECT_EQ(HeightToPoints(-16, 96), 12);
    EXPECT_EQ(HeightToPoints(-13, 96), 10);  // 9.75
    EXPECT_EQ(PointsToHeight(0, 96), 0);
    EXPECT_EQ(PointsToHeight(10, 600), -83);  // 83.3
}
