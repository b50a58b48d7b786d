#include <gtest/gtest.h>

#include <string>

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

}  // namespace
