#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "platform/string_sink.h"
#include "platform/winstr.h"
#include "tests/unit/record_compare.h"
#include "tests/unit/temp_dir.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEMBROLINE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TEMBROLINE_ASAN 1
#endif
#ifdef TEMBROLINE_ASAN
// From the sanitizer runtime; the malloc statistics do not see its heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the heap has handed out and not yet taken back.
size_t HeapInUse() {
#ifdef TEMBROLINE_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The heap a catalogue holds after loading the file.
size_t HeldAfterLoad(TDatentraegerList& list, const std::string& path, const LabelDefaults& defaults) {
    const size_t before = HeapInUse();
    EXPECT_EQ(list.Load(path, defaults), 0);
    const size_t after = HeapInUse();
    return after > before ? after - before : 0;
}

TEST(CatalogMemory, JunkLinesCostARecordEachNotTheirLabelBlocks) {
    TempDir dir;
    const LabelDefaults defaults;

    // Every line of a file without "EndOfSection" is a disc line; a line
    // without separators gives each of the six fields its text.
    const size_t kLines = 100000;
    for (const std::string line : {"", "a"}) {
        SCOPED_TRACE(line);
        std::string text;
        for (size_t i = 0; i < kLines; ++i) text += line + "\n";
        const std::string path = dir.path() + "/junk.cat";
        WriteWholeFile(path, text);
        TDatentraegerList list;
        const size_t held = HeldAfterLoad(list, path, defaults);
        ASSERT_EQ(list.Count(), static_cast<int32_t>(kLines - 1));  // the first line is the magic
        // A record of 48 bytes whose texts fit inside it, stored in blocks of
        // ten: about 50 bytes a line. Fixed-width texts would take about 150
        // more, a pointer and a heap block per record over 20, the four label
        // blocks alone about 2.4 KB.
        EXPECT_GE(held, list.Count() * sizeof(SDatentraegerData));  // the count sees the records
        EXPECT_LT(held, kLines * 64);
    }

    // A binary file opened by mistake: a small multiple of its size at most.
    const size_t kSize = 2 * 1024 * 1024;
    std::string bytes(kSize, '\0');
    uint32_t x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
        if (c == 0) c = 1;  // no NUL, which alone refuses it
    }
    bytes[100] = '\n';  // and a first line that fits
    const std::string binary = dir.path() + "/binary.jpg";
    WriteWholeFile(binary, bytes);
    {
        TDatentraegerList list;
        const size_t held = HeldAfterLoad(list, binary, defaults);
        EXPECT_GT(list.Count(), 1000);
        EXPECT_LT(held, 2 * kSize);
    }
    // With a NUL in its first block it is refused before it is read.
    bytes[5000] = '\0';
    WriteWholeFile(binary, bytes);
    {
        TDatentraegerList list;
        const size_t before = HeapInUse();
        EXPECT_EQ(list.Load(binary, defaults), -1);
        EXPECT_LT(HeapInUse(), before + kSize / 8);
        EXPECT_EQ(list.Count(), 0);
    }
}

// Three discs of a version 1.1 catalogue: every label block comes from the defaults.
const char kThreeDiscs[] =
    "Tembroline1.1\n"
    "A\nB\nC\n"
    "EndOfSection\nEndOfSection\nEndOfSection\nEndOfSection\n";

TEST(CatalogMemory, EditingOneDiscOfASharedLoadLeavesTheOthers) {
    LabelDefaults defaults;
    CopyCut(defaults.BookletFormat.Titel, "Default title");
    defaults.InlayFonts.Fonts[Title].LogFont.lfHeight = -13;
    TDatentraegerList list;
    list.LoadText(kThreeDiscs, defaults);
    ASSERT_EQ(list.Count(), 3);
    // One instance for all three.
    EXPECT_EQ(&list.Disc(0)->BookletFormat(), &list.Disc(2)->BookletFormat());

    SDatentraegerData* b = nullptr;
    ASSERT_EQ(list.GetDiscPtr(1, b), 1);
    CopyCut(b->MutableBookletFormat().Titel, "Own title");
    b->MutableInlayFonts().Fonts[Title].LogFont.lfHeight = -40;

    for (int32_t i : {0, 2}) {
        SCOPED_TRACE(i);
        const SDatentraegerData& other = *list.Disc(i);
        EXPECT_STREQ(other.BookletFormat().Titel, "Default title");
        EXPECT_EQ(other.InlayFonts().Fonts[Title].LogFont.lfHeight, -13);
        EXPECT_EQ(other.BookletFormat().Loaded + other.InlayFonts().Loaded, 2);
    }
    EXPECT_STREQ(b->BookletFormat().Titel, "Own title");
    EXPECT_EQ(b->InlayFonts().Fonts[Title].LogFont.lfHeight, -40);
    EXPECT_STREQ(b->InlayFormat().Titel, "");  // the rest of its blocks as they were
    EXPECT_EQ(b->BookletFormat().Kind, 2);
    EXPECT_EQ(b->InlayFonts().Loaded, 1);

    // A copy shares with the stored disc until one of them changes.
    SDatentraegerData copy;
    ASSERT_EQ(list.GetDiscCopy(1, copy), 1);
    CopyCut(copy.MutableInlayFormat().Titel, "Copy only");
    EXPECT_STREQ(list.Disc(1)->InlayFormat().Titel, "");
    list.PutDisc(2, copy);
    CopyCut(copy.MutableInlayFormat().Titel, "After put");
    EXPECT_STREQ(list.Disc(2)->InlayFormat().Titel, "Copy only");
    EXPECT_STREQ(list.Disc(2)->BookletFormat().Titel, "Own title");
    EXPECT_STREQ(list.Disc(0)->InlayFormat().Titel, "");

    // And the file says the same, disc by disc.
    TDatentraegerList reread;
    std::string text;
    StringSink sink(text);
    ASSERT_TRUE(list.Write(sink));
    reread.LoadText(text, LabelDefaults());
    ASSERT_EQ(reread.Count(), 3);
    const char* titles[] = {"Default title", "Own title", "Own title"};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(reread.Disc(i)->BookletFormat().Titel, titles[i]);
        ExpectSameFonts(reread.Disc(i)->InlayFonts(), list.Disc(i)->InlayFonts(), "inlay fonts");
    }
}

}  // namespace
