#include "search/record_name_finder.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "catalog/entry_list.h"
#include "platform/utf8_text.h"

namespace {

// What Find must say: the folded name field holds the literal.
bool Expected(const char* record, const std::string& literal) {
    return FoldCase(EntryList::FieldOf(record, 3)).find(literal) != std::string::npos;
}

void ExpectAgrees(const char* record, const std::string& literal) {
    std::string_view name;
    const bool found = RecordNameFinder(literal).Find(record, name);
    EXPECT_EQ(found, Expected(record, literal))
        << "record \"" << record << "\" literal \"" << literal << "\"";
    EXPECT_EQ(name, EntryList::FieldOf(record, 3)) << record;
}

TEST(RecordNameFinderTest, LooksOnlyInTheNameIgnoringCase) {
    const struct {
        const char* record;
        const char* literal;
        bool found;
    } kCases[] = {
        {"1\x01"
         "0\x01Holiday_Alpha_00012.JPG\x01"
         "12\x01"
         "20030101",
         "alpha", true},
        {"1\x01"
         "0\x01Holiday_Alpha_00012.JPG\x01"
         "12\x01"
         "20030101",
         ".jpg", true},
        {"1\x01"
         "0\x01Holiday_Alpha_00012.JPG\x01"
         "12\x01"
         "20030101",
         "holiday", true},
        // Not across the end of the name into the size, nor into the fields before it.
        {"1\x01"
         "0\x01report.jpg\x01"
         "12\x01"
         "20030101",
         "jpg1", false},
        {"1\x01"
         "0\x01report.jpg\x01"
         "12\x01"
         "20030101",
         "2003", false},
        {"12\x01"
         "0\x01"
         "0report",
         "120", false},
        // '@' and '[' are no case of '`' and '{'.
        {"0\x01"
         "0\x01"
         "a@b[c",
         "a`b{c", false},
        {"0\x01"
         "0\x01"
         "A@B[C",
         "a@b[c", true},
        {"0\x01"
         "0\x01"
         "x[c",
         "{c", false},
        {"0\x01"
         "0\x01"
         "x@",
         "x`", false},
        // A long name: the literal across the sixteen-byte steps.
        {"0\x01"
         "0\x01"
         "0123456789abcdefghijklmnopqrstuvwxyzNEEDLE0123456789",
         "xyzneedle01", true},
        {"0\x01"
         "0\x01"
         "0123456789abcdefghijklmnopqrstuvwxyzNEEDLE",
         "needle0", false},
        // Names of other scripts are folded in full.
        {"0\x01"
         "0\x01"
         "\xC3\x84rger.txt",
         "\xC3\xA4rger", true},
        {"0\x01"
         "0\x01"
         "\xE2\x84\xAA"
         "elvin",
         "kelvin", true},
        {"0\x01"
         "0\x01"
         "bad \xFF byte HERE",
         "here", true},
        // Fewer than three fields: the name is the first.
        {"Lonely Name", "lonely", true},
        {"First\x01Second", "second", false},
        {"\x01\x01"
         "x\x01"
         "name",
         "name", false},
        {"\x01"
         "0\x01"
         "name",
         "name", true},
        {"", "a", false},
    };
    for (const auto& c : kCases) {
        std::string_view name;
        EXPECT_EQ(RecordNameFinder(c.literal).Find(c.record, name), c.found)
            << "record \"" << c.record << "\" literal \"" << c.literal << "\"";
        EXPECT_EQ(Expected(c.record, c.literal), c.found) << c.record;
        EXPECT_EQ(name, EntryList::FieldOf(c.record, 3)) << c.record;
    }
}

TEST(RecordNameFinderTest, AgreesWithFoldingEveryNameOnRandomRecords) {
    const char* const kPieces[] = {"a",
                                   "A",
                                   "z",
                                   "Z",
                                   "@",
                                   "[",
                                   "`",
                                   "{",
                                   "0",
                                   "9",
                                   "_",
                                   ".",
                                   " ",
                                   "ab",
                                   "AB",
                                   "mp3",
                                   "\xC3\xA9",
                                   "\xC3\x89",
                                   "\xE2\x84\xAA",
                                   "\xCE\x86",
                                   "\xC3\x9F",
                                   "\xFF",
                                   "\x01"};
    std::mt19937 random(7);
    auto piece = [&] { return kPieces[random() % (sizeof kPieces / sizeof *kPieces)]; };
    EntryList records;
    for (int i = 0; i < 3000; ++i) {
        std::string record = random() % 8 ? "1\x01"
                                            "0\x01"
                                          : "";
        const int length = static_cast<int>(random() % 48);
        for (int k = 0; k < length; ++k) record += piece();
        records.Add(record);
    }
    for (int i = 0; i < records.Count(); ++i) {
        const std::string folded = FoldCase(EntryList::FieldOf(records.Get(i), 3));
        // A piece of the name itself, then one made up.
        if (!folded.empty()) {
            size_t from = random() % folded.size();
            std::string taken = folded.substr(from, 1 + random() % 6);
            if (taken.find('\x01') == std::string::npos) ExpectAgrees(records.Get(i), taken);
        }
        std::string made;
        for (int k = 1 + static_cast<int>(random() % 3); k > 0; --k) made += FoldCase(piece());
        if (made.find('\x01') == std::string::npos) ExpectAgrees(records.Get(i), made);
    }
}

TEST(RecordNameFinderTest, NamesEndingAtAnUnreadablePageAreReadSafely) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* mapped = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    char* base = static_cast<char*>(mapped);
    ASSERT_EQ(mprotect(base + page, page, PROT_NONE), 0);
    const std::string name = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (size_t length = 0; length <= name.size(); ++length) {
        const std::string record =
            "1\x01"
            "0\x01" +
            name.substr(0, length);
        // The record's end is the last readable byte.
        char* at = base + page - record.size() - 1;
        std::memcpy(at, record.c_str(), record.size() + 1);
        for (const char* literal : {"0", "89", "xyz", "z01", "wxyz0123456789", "not there"})
            ExpectAgrees(at, literal);
    }
    munmap(mapped, 2 * page);
}

}  // namespace
