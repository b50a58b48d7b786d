#include "catalog/disc_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

using Field = DiscTexts::Field;

const Field kFields[] = {DiscTexts::Name, DiscTexts::Description, DiscTexts::Date,
                         DiscTexts::Used, DiscTexts::Free,        DiscTexts::Id};

// A distinct text for each field, short enough for every width.
std::string Sample(int field) {
    return std::string(1, static_cast<char>('A' + field)) + "-" + std::to_string(field);
}

void ExpectTexts(const DiscTexts& texts, const std::string (&expected)[DiscTexts::kFieldCount]) {
    for (Field f : kFields) EXPECT_EQ(std::string(texts.Get(f)), expected[f]) << "field " << f;
}

TEST(DiscTexts, EachFieldIsCutAtItsWidthOrItsNulAndTheOthersStay) {
    const size_t widths[] = {30, 30, 8, 20, 20, 30};
    for (Field f : kFields) {
        SCOPED_TRACE(f);
        ASSERT_EQ(DiscTexts::kWidth[f], widths[f]);
        const std::string full(widths[f], static_cast<char>('a' + f));
        const struct {
            std::string text;
            std::string kept;
        } cases[] = {
            {full, full},
            {full + "xyz", full},
            {std::string("ab\0cd", 5), "ab"},
            {"", ""},
        };
        for (const auto& c : cases) {
            DiscTexts texts;
            std::string expected[DiscTexts::kFieldCount];
            std::string_view all[DiscTexts::kFieldCount];
            for (Field g : kFields) {
                expected[g] = Sample(g);
                texts.Set(g, expected[g]);
            }
            texts.Set(f, c.text);
            expected[f] = c.kept;
            ExpectTexts(texts, expected);

            // All at once, the same cut.
            for (Field g : kFields)
                all[g] = g == f ? std::string_view(c.text) : std::string_view(expected[g]);
            DiscTexts together;
            together.SetAll(all);
            ExpectTexts(together, expected);
        }
    }
}

TEST(DiscTexts, ShortTextsStayInlineLongerOnesMoveToTheHeapAndBack) {
    DiscTexts texts;
    EXPECT_TRUE(texts.Inline());
    for (Field f : kFields) EXPECT_STREQ(texts.Get(f), "");

    // Six one-byte texts: 12 bytes with their NULs.
    for (Field f : kFields) texts.Set(f, std::string(1, static_cast<char>('1' + f)));
    EXPECT_TRUE(texts.Inline());
    ExpectTexts(texts, {"1", "2", "3", "4", "5", "6"});

    // Fourteen bytes fill the object; one more needs a block.
    const struct {
        std::string name;
        bool inlined;
    } cases[] = {{"123456", true}, {"1234567", true}, {"12345678", false}, {"", true}};
    DiscTexts grown;
    grown.Set(DiscTexts::Id, "z");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grown.Set(DiscTexts::Name, c.name);
        EXPECT_EQ(grown.Inline(), c.inlined);
        ExpectTexts(grown, {c.name, "", "", "", "", "z"});
    }
}

TEST(DiscTexts, CopiesAreIndependentAndMovesLeaveEmptyTexts) {
    for (const std::string name : {"short", "a name that needs a heap block"}) {
        SCOPED_TRACE(name);
        DiscTexts original;
        original.Set(DiscTexts::Name, name);
        original.Set(DiscTexts::Date, "19971103");

        DiscTexts copy(original);
        copy.Set(DiscTexts::Name, "changed");
        DiscTexts assigned;
        assigned.Set(DiscTexts::Free, "0");
        assigned = original;
        assigned.Set(DiscTexts::Date, "20240101");
        assigned = *&assigned;
        ExpectTexts(original, {name, "", "19971103", "", "", ""});
        ExpectTexts(copy, {"changed", "", "19971103", "", "", ""});
        ExpectTexts(assigned, {name, "", "20240101", "", "", ""});

        DiscTexts moved(std::move(copy));
        ExpectTexts(moved, {"changed", "", "19971103", "", "", ""});
        ExpectTexts(copy, {"", "", "", "", "", ""});  // NOLINT(bugprone-use-after-move)
        assigned = std::move(moved);
        ExpectTexts(assigned, {"changed", "", "19971103", "", "", ""});
        EXPECT_TRUE(moved.Inline());  // NOLINT(bugprone-use-after-move)
    }
}

TEST(DiscTexts, AFieldCanBeSetFromTheTextsThemselves) {
    DiscTexts texts;
    texts.Set(DiscTexts::Name, "Holiday photos of the summer");
    texts.Set(DiscTexts::Description, texts.Get(DiscTexts::Name));
    texts.Set(DiscTexts::Name, texts.Get(DiscTexts::Name) + 8);
    texts.Set(DiscTexts::Date, texts.Get(DiscTexts::Description));
    ExpectTexts(texts, {"photos of the summer", "Holiday photos of the summer", "Holiday ", "", "", ""});
}

}  // namespace
