#include "catalog/catalog_section_scan.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/catalog_line_reader.h"
#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "platform/string_sink.h"
#include "tests/unit/temp_dir.h"
#include "tests/unit/whole_file.h"

using namespace std::string_literals;

namespace {

#define SEP "\x01"

// Everything a load leaves that anyone can see: the text it saves, its
// verdicts, and per slot the flags, the records, the capacity and where the
// records stand in the file.
std::string Snapshot(const TDatentraegerList& list) {
    std::string text;
    StringSink sink(text);
    EXPECT_TRUE(list.Write(sink));
    text += "|damaged " + std::to_string(list.IsDamaged()) + " fonts " + std::to_string(list.LacksFontData());
    for (int32_t i = 0; i < list.Count(); ++i) {
        const SDatentraegerData& d = *list.Disc(i);
        text += "\n" + std::to_string(i) + " modified " + std::to_string(d.Modified);
        if (!d.Entries) {
            text += " no entries";
            continue;
        }
        const EntryList& entries = *d.Entries;
        text +=
            " count " + std::to_string(entries.Count()) + " capacity " + std::to_string(entries.Capacity());
        if (const EntrySource* source = entries.Source())
            text += " at " + std::to_string(source->offset) + "+" + std::to_string(source->length);
        for (int32_t r = 0; r < entries.Count(); ++r) (text += "\n  ") += entries.Get(r);
    }
    return text;
}

std::string Lines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

const std::string kHead = Lines({"Tembroline1.1", "One" SEP "d" SEP "19970101" SEP "1" SEP "0" SEP "no_id",
                                 "Two" SEP "d" SEP "19970101" SEP "1" SEP "0" SEP "no_id", "EndOfSection"});
const std::string kRecords = Lines(
    {"0" SEP "1" SEP "Images", "1" SEP "0" SEP "Beach.jpg" SEP "113" SEP "19970812" SEP "143012" SEP "A",
     "0" SEP "0" SEP "Readme.txt" SEP "2" SEP "19971101" SEP "090000" SEP "RA"});
const std::string kEnd = "EndOfSection\r\n";

// Catalogues whose lines a split among threads could take apart differently.
std::vector<std::pair<std::string, std::string>> Catalogues() {
    std::string many;
    for (int i = 0; i < 400; ++i)
        many += "1" SEP "0" SEP "f" + std::to_string(i) + SEP "7" SEP "19970101" SEP "120000" SEP "A\r\n";
    std::string lf = kHead + kRecords + kEnd + kRecords + kEnd;
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    const std::string settings = "Tembroline1.2 Formatinformationen\r\nBOOKLET_FORMAT_One\r\nTitel\r\nx\r\n";
    return {
        {"empty", ""},
        {"one line", "Tembroline1.1"},
        {"no sections", kHead},
        {"CR LF", kHead + kRecords + kEnd + many + kEnd + settings},
        {"LF only", lf},
        {"an LF line among CR LF ones", kHead + kRecords + "0" SEP "1" SEP "x\n" + kRecords + kEnd + kEnd},
        {"decoded texts", kHead + "0" SEP "0" SEP "K\xe4se &#1050; &#38;#1050; \x81 R&#38;B" SEP "1\r\n" +
                              kEnd + "&#1050;ndOfSection\r\nEndOfSection&#1050;\r\n\xc9ndOfSection\r\n" +
                              kEnd},
        {"damaged lines", kHead + "a\0b\r\nstray\rcr\r\n"s + std::string(3000, 'l') + "\r\n" + kEnd + many +
                              "EndOfSection\0tail\r\n"s + settings},
        {"a NUL its only damage", kHead + kRecords + "x\0y\r\n"s + kRecords + kEnd + kEnd},
        {"a CR its only damage", kHead + kRecords + "x\ry\r\n" + kRecords + kEnd + kEnd},
        {"end lines that are not",
         kHead + "EndOfSection \r\nEndOfSectionX\r\nEndOfSection\r\r\n endOfSection\r\n" + "EndOfSectio\r\n" +
             kEnd + kEnd},
        {"end line at the end without LF", kHead + kRecords + kEnd + kRecords + "EndOfSection\r"},
        {"cut inside the last section", kHead + kRecords + kEnd + many + "0" SEP "0" SEP "cut"},
        {"fewer sections than discs", kHead + many + kEnd},
        {"empty sections", kHead + kEnd + kEnd + settings},
        {"end lines only, more than discs", kHead + kEnd + kEnd + kEnd + kEnd},
    };
}

ScanThreads Threads(unsigned threads, size_t bytesPerThread) {
    ScanThreads plan;
    plan.threads = threads;
    plan.bytesPerThread = bytesPerThread;
    return plan;
}

std::string LoadedFile(const std::string& path, ScanThreads threads) {
    TDatentraegerList list;
    list.SetScanThreads(threads);
    const int result = list.Load(path, LabelDefaults());
    return std::to_string(result) + " " + list.Problem() + "\n" + Snapshot(list);
}

std::string LoadedText(const std::string& text, ScanThreads threads) {
    TDatentraegerList list;
    list.SetScanThreads(threads);
    list.LoadText(text, LabelDefaults());
    return Snapshot(list);
}

// What a reader gives after the disc lines: the sections and whether each
// ended, then every line after them, and the verdict on the lines.
struct Taken {
    std::vector<std::vector<std::string>> sections;
    std::vector<bool> ended;
    std::vector<std::string> rest;
    bool malformed = false;
    bool operator==(const Taken& o) const {
        return sections == o.sections && ended == o.ended && rest == o.rest && malformed == o.malformed;
    }
};

size_t SkipDiscLines(CatalogLineReader& reader) {
    size_t discs = 0;
    reader.SkipLine();
    size_t length = 0;
    while (const char* line = reader.ReadLine(255, &length)) {
        if (std::string(line, length) == "EndOfSection") break;
        ++discs;
    }
    return discs;
}

void TakeRest(CatalogLineReader& reader, Taken& taken) {
    size_t length = 0;
    while (const char* line = reader.ReadLine(255, &length)) taken.rest.emplace_back(line, length);
    taken.malformed = reader.Malformed();
}

// The sections read one line at a time with ReadLine.
Taken LineByLine(const std::string& text) {
    CatalogLineReader reader;
    reader.OpenText(text);
    Taken taken;
    size_t length = 0;
    for (size_t discs = SkipDiscLines(reader); discs > 0 && !reader.AtEnd(); --discs) {
        std::vector<std::string>& section = taken.sections.emplace_back();
        bool ended = false;
        while (const char* line = reader.ReadLine(2048, &length)) {
            if ((ended = std::string(line, length) == "EndOfSection")) break;
            section.emplace_back(line, length);
        }
        taken.ended.push_back(ended);
    }
    TakeRest(reader, taken);
    return taken;
}

Taken BySections(const std::string& text, ScanThreads threads) {
    CatalogLineReader reader;
    reader.SetScanThreads(threads);
    reader.OpenText(text);
    Taken taken;
    const size_t discs = SkipDiscLines(reader);
    for (const CatalogSectionScan::Section& section : reader.ReadSections(discs, 2048, "EndOfSection")) {
        taken.sections.emplace_back(section.texts.begin(), section.texts.end());
        taken.ended.push_back(section.ended);
    }
    TakeRest(reader, taken);
    return taken;
}

}  // namespace

// The sections are the lines ReadLine gives one at a time, up to each end
// line, and ReadLine goes on after them as if it had read them.
TEST(CatalogSectionScan, SectionsAreTheLinesReadOneAtATime) {
    for (const auto& [what, text] : Catalogues()) {
        SCOPED_TRACE(what);
        const Taken expected = LineByLine(text);
        for (unsigned threads = 1; threads <= 24; ++threads) {
            SCOPED_TRACE(threads);
            EXPECT_TRUE(BySections(text, Threads(threads, 1)) == expected);
        }
    }
}

// Split among any number of threads, at every line edge and inside lines, a
// load gives what one thread gives: the same records, decoded texts, end
// lines, damage verdicts, sources and settings.
TEST(CatalogSectionScan, LoadIsTheSameForAnyNumberOfThreads) {
    TempDir dir;
    const std::string path = dir.path() + "/c.cat";
    for (const auto& [what, text] : Catalogues()) {
        SCOPED_TRACE(what);
        WriteWholeFile(path, text);
        const std::string fromFile = LoadedFile(path, Threads(1, SIZE_MAX));
        const std::string fromText = LoadedText(text, Threads(1, SIZE_MAX));
        for (unsigned threads = 2; threads <= 16; ++threads) {
            SCOPED_TRACE(threads);
            EXPECT_EQ(LoadedFile(path, Threads(threads, 1)), fromFile);
            EXPECT_EQ(LoadedText(text, Threads(threads, 1)), fromText);
        }
    }
}

// A file bigger than the first read, with and without a hole inside a
// section: the threads read the rest themselves, holes without reading them.
TEST(CatalogSectionScan, BigFilesReadByThreadsAreTheSame) {
    TempDir dir;
    const std::string path = dir.path() + "/big.cat";
    std::string records;
    for (int i = 0; records.size() < (7u << 20); ++i)
        records += "1" SEP "0" SEP "file_" + std::to_string(i) +
                   ".txt" SEP "7" SEP "19970101" SEP "120000" SEP "A\r\n";
    const std::string text = kHead + records + kEnd + "\xc4rger &#1050;\r\n" + records + kEnd;
    for (size_t hole : {size_t(0), size_t(3) << 20}) {
        SCOPED_TRACE(hole);
        WriteWholeFile(path, text.substr(0, 5u << 20));
        {
            const std::string tail = text.substr(5u << 20);
            std::FILE* file = std::fopen(path.c_str(), "r+b");
            ASSERT_NE(file, nullptr);
            ASSERT_EQ(fseeko(file, static_cast<off_t>((5u << 20) + hole), SEEK_SET), 0);
            ASSERT_EQ(std::fwrite(tail.data(), 1, tail.size(), file), tail.size());
            std::fclose(file);
        }
        const std::string one = LoadedFile(path, Threads(1, SIZE_MAX));
        EXPECT_EQ(LoadedFile(path, Threads(8, 1u << 20)), one);
        EXPECT_EQ(LoadedFile(path, Threads(3, 1)), one);
        EXPECT_EQ(one.find("|damaged 1") != std::string::npos, hole > 0);
        EXPECT_EQ(one.find(" at ") != std::string::npos, hole == 0);  // sources only for an intact file
    }
}

// A file cut after its first read fails the sections with the reason and
// keeps nothing of them, on one thread and on several.
TEST(CatalogSectionScan, FileCutBeforeTheRestIsReadFails) {
    TempDir dir;
    const std::string path = dir.path() + "/cut.cat";
    std::string text = kHead;
    while (text.size() < (12u << 20)) text += kRecords;
    text += kEnd;
    text += kEnd;
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        WriteWholeFile(path, text);
        CatalogLineReader reader;
        reader.SetScanThreads(Threads(threads, 1u << 20));
        ASSERT_TRUE(reader.Open(path));
        for (int line = 0; line < 4; ++line) ASSERT_NE(reader.ReadLine(255), nullptr);
        ASSERT_EQ(truncate(path.c_str(), 1u << 20), 0);
        EXPECT_TRUE(reader.ReadSections(2, 2048, "EndOfSection").empty());
        EXPECT_TRUE(reader.Failed());
        EXPECT_NE(reader.Problem().find("changed while it was read"), std::string::npos) << reader.Problem();
        EXPECT_EQ(reader.ReadLine(255), nullptr);
    }
}

// Records handed in at once leave the capacity that adding them one at a
// time gives.
TEST(CatalogSectionScan, RecordsAddedAtOnceKeepTheCapacityOfSingleAdds) {
    static const char text[] = "x";
    for (size_t count : {size_t(0), size_t(1), size_t(1000), size_t(1001), size_t(5000)}) {
        SCOPED_TRACE(count);
        EntryList single, atOnce;
        for (size_t i = 0; i < count; ++i) single.AddShared(text);
        EntryList::Texts texts(count, text);
        atOnce.AddShared(std::move(texts));
        EXPECT_EQ(atOnce.Count(), single.Count());
        EXPECT_EQ(atOnce.Capacity(), single.Capacity());
        atOnce.Add("y");
        EXPECT_STREQ(atOnce.Get(static_cast<int32_t>(count)), "y");
    }
}

// A line far longer than its limit keeps its text; the rest of it is given
// back once read (none of its pages stay resident).
TEST(CatalogSectionScan, TheRestOfALongLineIsNotKept) {
    TempDir dir;
    const std::string path = dir.path() + "/long.cat";
    const std::string longLine = "0" SEP "0" SEP + std::string(64u << 20, 'x');
    WriteWholeFile(path, kHead + kRecords + longLine + "\r\n" + kRecords + kEnd + kEnd);
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        TDatentraegerList list;
        list.SetScanThreads(Threads(threads, 1u << 20));
        ASSERT_EQ(list.Load(path, LabelDefaults()), 0);
        EXPECT_TRUE(list.IsDamaged());
        const char* text = list.Disc(0)->Entries->Get(3);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), longLine.substr(0, 2048));
        const long page = sysconf(_SC_PAGESIZE);
        const uintptr_t from = (reinterpret_cast<uintptr_t>(text) + (2u << 20)) / page * page;
        const size_t bytes = 56u << 20;
        std::vector<unsigned char> resident(bytes / page);
        ASSERT_EQ(mincore(reinterpret_cast<void*>(from), bytes, resident.data()), 0);
        EXPECT_EQ(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; }), 0);
        EXPECT_EQ(list.Disc(0)->Entries->Count(), 7);
    }
}
