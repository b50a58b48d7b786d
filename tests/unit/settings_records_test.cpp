#include <gtest/gtest.h>

#include <string>

#include "label/label_settings.h"
#include "label/st_fonts.h"
#include "label/st_print_default.h"
#include "tests/unit/record_compare.h"

namespace {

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

TEST(LabelRecords, SettingsAnswerEachKindWithItsOwnRecords) {
    LabelSettings labels;
    for (LabelKind kind : {LabelKind::Inlay, LabelKind::Booklet}) {
        SCOPED_TRACE(KindBaseName(kind));
        EXPECT_EQ(labels.Format(kind).Kind, KindCode(kind));
        EXPECT_EQ(labels.Fonts(kind).Kind, KindCode(kind));
        EXPECT_EQ(labels.Format(kind).Loaded, 0);
        EXPECT_EQ(&labels.Format(kind), &static_cast<const LabelSettings&>(labels).Format(kind));
        EXPECT_EQ(&labels.Fonts(kind), &static_cast<const LabelSettings&>(labels).Fonts(kind));
    }
    EXPECT_EQ(&labels.Format(LabelKind::Booklet), &labels.BookletFormat);
    EXPECT_EQ(&labels.Fonts(LabelKind::Inlay), &labels.InlayFonts);

    // Records copied in from elsewhere get their kind back, and all are loaded.
    labels.BookletFormat = STPrintDefault();
    labels.InlayFonts.Kind = KindCode(LabelKind::Booklet);
    labels.MarkLoaded();
    for (LabelKind kind : {LabelKind::Inlay, LabelKind::Booklet}) {
        SCOPED_TRACE(KindBaseName(kind));
        EXPECT_EQ(labels.Format(kind).Kind, KindCode(kind));
        EXPECT_EQ(labels.Fonts(kind).Kind, KindCode(kind));
        EXPECT_EQ(labels.Format(kind).Loaded, 1);
        EXPECT_EQ(labels.Fonts(kind).Loaded, 1);
    }
}

}  // namespace
