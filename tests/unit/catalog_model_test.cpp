#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/datentraeger_list.h"
#include "platform/winstr.h"
#include "tests/unit/record_compare.h"

namespace {

SDatentraegerData Disc(const char* name) {
    SDatentraegerData d;
    d.SetName(name);
    d.SetId("no_id");
    return d;
}

TEST(Catalog, AddDiscCopiesAndMarksTheRecord) {
    TDatentraegerList list;
    SDatentraegerData d = Disc("Photos");
    CopyCut(d.MutableBookletFormat().Titel, "Booklet title");
    d.MutableInlayFonts().Fonts[Footer].Style = std::string("Bold");
    d.Entries = std::make_shared<EntryList>();
    d.Entries->Add("0" SEP "1" SEP "Images");
    d.Modified = 0;
    d.Deleted = 1;
    EXPECT_EQ(list.AddDisc(d), 0);

    SDatentraegerData* stored = nullptr;
    ASSERT_EQ(list.GetDiscPtr(0, stored), 0);
    EXPECT_EQ(stored->Modified, 1);
    EXPECT_EQ(stored->Deleted, 0);
    EXPECT_STREQ(stored->Name(), "Photos");
    EXPECT_STREQ(stored->BookletFormat().Titel, "Booklet title");
    EXPECT_EQ(stored->InlayFonts().Fonts[Footer].Style, std::string("Bold"));
    EXPECT_EQ(stored->Entries, d.Entries);  // the list is handed over, not copied
    EXPECT_TRUE(list.IsModified());
}

TEST(Catalog, SlotsGrowByAHundred) {
    TDatentraegerList list;
    EXPECT_EQ(list.Capacity(), 0);
    for (int i = 0; i < 100; ++i) list.AddDisc(Disc(std::to_string(i).c_str()));
    EXPECT_EQ(list.Capacity(), 100);
    list.AddDisc(Disc("one more"));
    EXPECT_EQ(list.Count(), 101);
    EXPECT_EQ(list.Capacity(), 200);
}

TEST(Catalog, OutOfRangeIndexesLeaveOutputsAlone) {
    TDatentraegerList list;
    list.AddDisc(Disc("A"));
    SDatentraegerData out = Disc("untouched");
    SDatentraegerData* ptr = &out;
    for (int32_t i : {-1, 1, 1000}) {
        EXPECT_EQ(list.GetDiscCopy(i, out), -1);
        EXPECT_EQ(list.GetDiscPtr(i, ptr), -1);
        EXPECT_EQ(list.PutDisc(i, Disc("X")), -1);
        list.ReleaseDisc(i);
    }
    EXPECT_STREQ(out.Name(), "untouched");
    EXPECT_EQ(ptr, &out);
    EXPECT_EQ(list.Count(), 1);
    ASSERT_EQ(list.GetDiscCopy(0, out), 0);
    EXPECT_STREQ(out.Name(), "A");
    EXPECT_EQ(out.Deleted, 0);
}

TEST(Catalog, RemovedDiscKeepsItsSlotAndFreesItsName) {
    TDatentraegerList list;
    SDatentraegerData d = Disc("Music");
    d.Entries = std::make_shared<EntryList>();
    d.Entries->Add("0" SEP "0" SEP "a.mp3" SEP "1" SEP "20000101" SEP "000000" SEP "A");
    list.AddDisc(d);
    list.AddDisc(Disc("Other"));
    SDatentraegerData view;
    ASSERT_EQ(list.GetDiscCopy(0, view), 0);  // a window's copy sharing the list

    SDatentraegerData* p = nullptr;
    for (int32_t i = 0; i < list.Count(); ++i) {
        list.GetDiscPtr(i, p);
        p->Modified = 0;
    }
    EXPECT_FALSE(list.IsModified());
    list.ReleaseDisc(0);
    EXPECT_EQ(list.Count(), 2);
    list.GetDiscPtr(0, p);
    EXPECT_EQ(p->Deleted, 1);
    EXPECT_EQ(p->Entries, nullptr);
    ASSERT_NE(view.Entries, nullptr);  // the copy can never dangle
    EXPECT_STREQ(view.Entries->Get(0), "0" SEP "0" SEP "a.mp3" SEP "1" SEP "20000101" SEP "000000" SEP "A");

    EXPECT_FALSE(list.IsModified());
    p->Modified = 1;  // the removal is a change; a removed slot still counts
    EXPECT_TRUE(list.IsModified());

    EXPECT_FALSE(list.NameInUse("Music"));
    EXPECT_TRUE(list.NameInUse("Other"));
    EXPECT_FALSE(list.NameInUse("other"));  // case-sensitive
    EXPECT_FALSE(list.NameInUse("Other", 1));
    list.AddDisc(Disc("Music"));
    EXPECT_TRUE(list.NameInUse("Music"));
}

TEST(Catalog, PutDiscStoresEveryField) {
    TDatentraegerList list;
    list.AddDisc(Disc("A"));
    SDatentraegerData d;
    list.GetDiscCopy(0, d);
    d.SetDescription("described");
    d.MutableBookletFonts().Fonts[Title].LogFont.lfWeight = 700;
    EXPECT_EQ(list.PutDisc(0, d), 0);
    SDatentraegerData* p = nullptr;
    list.GetDiscPtr(0, p);
    EXPECT_STREQ(p->Description(), "described");
    EXPECT_EQ(p->BookletFonts().Fonts[Title].LogFont.lfWeight, 700);
}

TEST(Catalog, DiscLineFieldsFollowTheFieldRule) {
    struct Case {
        const char* line;
        const char* name;
        const char* description;
        const char* date;
        const char* used;
        const char* free;
        const char* id;
    } cases[] = {
        {"Photos" SEP "Holiday 1997" SEP "19971103" SEP "52428800" SEP "0" SEP "no_id", "Photos",
         "Holiday 1997", "19971103", "52428800", "0", "no_id"},
        {"", "", "", "", "", "", ""},
        // Fewer fields than asked for give field 1.
        {"Solo", "Solo", "Solo", "Solo", "Solo", "Solo", "Solo"},
        {"N" SEP "D", "N", "D", "N", "N", "N", "N"},
        // Every field is cut to its width.
        {"1234567890123456789012345678901234" SEP "d" SEP "2024010199" SEP "123456789012345678901234" SEP
         "5" SEP "id",
         "123456789012345678901234567890", "d", "20240101", "12345678901234567890", "5", "id"},
    };
    TDatentraegerList list;
    for (const Case& c : cases) {
        int32_t i = list.AddDiscFromLine(c.line);
        SDatentraegerData d;
        ASSERT_EQ(list.GetDiscCopy(i, d), i);
        SCOPED_TRACE(c.line);
        EXPECT_STREQ(d.Name(), c.name);
        EXPECT_STREQ(d.Description(), c.description);
        EXPECT_STREQ(d.Date(), c.date);
        EXPECT_STREQ(d.Used(), c.used);
        EXPECT_STREQ(d.Free(), c.free);
        EXPECT_STREQ(d.Id(), c.id);
        EXPECT_EQ(d.Entries, nullptr);
        EXPECT_EQ(d.Modified, 1);
    }
}

TEST(Catalog, ConstAccessIterationAndLookupSkipRemovedDiscs) {
    TDatentraegerList list;
    for (const char* name : {"A", "B", "C", "D"}) list.AddDisc(Disc(name));
    list.ReleaseDisc(0);
    list.ReleaseDisc(2);
    list.AddDisc(Disc("A"));  // a removed disc's name may come back

    const TDatentraegerList& view = list;
    SDatentraegerData* stored = nullptr;
    list.GetDiscPtr(1, stored);
    EXPECT_EQ(view.Disc(1), stored);  // the stored record itself, not a copy
    EXPECT_EQ(view.Disc(-1), nullptr);
    EXPECT_EQ(view.Disc(5), nullptr);

    std::string listed;
    for (TDatentraegerList::ListedDisc d : view.ListedDiscs())
        listed += std::to_string(d.index) + d.disc.Name() + " ";
    EXPECT_EQ(listed, "1B 3D 4A ");

    EXPECT_EQ(view.FindDisc("A"), 4);
    EXPECT_EQ(view.FindDisc("C"), -1);
    EXPECT_EQ(view.FindDisc("b"), -1);  // case-sensitive

    TDatentraegerList empty;
    for (TDatentraegerList::ListedDisc d : empty.ListedDiscs()) ADD_FAILURE() << d.disc.Name();
    empty.AddDisc(Disc("gone"));
    empty.ReleaseDisc(0);
    for (TDatentraegerList::ListedDisc d : empty.ListedDiscs()) ADD_FAILURE() << d.disc.Name();
}

class EventLog : public CatalogObserver {
public:
    void DiscAdded(int32_t i) override { text += "+" + std::to_string(i); }
    void DiscChanged(int32_t i) override { text += "~" + std::to_string(i); }
    void DiscRemoved(int32_t i) override { text += "-" + std::to_string(i); }
    void CatalogReset() override { text += "!"; }
    std::string text;
};

class CatalogEvents : public SettingsFileTest {};

TEST_F(CatalogEvents, EveryChangeIsAnnouncedOnceAndLoadAsOneReset) {
    TDatentraegerList list;
    EventLog log, other;
    list.AddObserver(&log);
    list.AddObserver(&other);
    list.AddDisc(Disc("A"));
    list.AddDisc(Disc("B"));
    list.PutDisc(1, Disc("C"));
    list.NotifyDiscChanged(0);
    list.NotifyDiscChanged(7);  // out of range: nobody hears of it
    list.ReleaseDisc(0);
    list.ReleaseDisc(9);
    EXPECT_EQ(log.text, "+0+1~1~0-0");
    list.RemoveObserver(&other);

    std::string path = Dir() + "/three.cat";
    ASSERT_EQ(list.Save(path), 0);
    log.text.clear();
    EXPECT_EQ(list.Load(Dir() + "/missing.cat", SettingsDefaults()), -1);
    EXPECT_EQ(log.text, "");  // nothing changed
    ASSERT_EQ(list.Load(path, SettingsDefaults()), 0);
    EXPECT_EQ(log.text, "!");  // the whole content at once, never disc by disc
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    EXPECT_EQ(log.text, "!!");
    EXPECT_EQ(other.text, "+0+1~1~0-0");
}

}  // namespace
