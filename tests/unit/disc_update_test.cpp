#include "catalog/disc_update.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/datentraeger_data.h"
#include "catalog/entry_list.h"

namespace {

std::shared_ptr<EntryList> List(const std::vector<std::string>& records) {
    auto list = std::make_shared<EntryList>();
    for (const std::string& record : records) list->Add(record);
    return list;
}

// depth, kind, name[, size, date, time, attributes] joined by 0x01.
std::string Dir(int depth, const char* name) {
    return std::to_string(depth) +
           "\x01"
           "1\x01" +
           name;
}
std::string File(int depth, const char* name, const char* size = "1", const char* date = "20240101") {
    return std::to_string(depth) +
           "\x01"
           "0\x01" +
           name + "\x01" + size + "\x01" + date +
           "\x01"
           "120000\x01";
}

}  // namespace

TEST(DiscUpdate, CountsAddedRemovedAndChangedFilesByPath) {
    auto before = List({Dir(0, "docs"), File(1, "a.txt"), File(1, "b.txt"), Dir(0, "old"),
                        File(1, "gone.txt"), File(0, "same.txt"), File(0, "grown.txt", "1")});
    struct Case {
        const char* what;
        std::vector<std::string> after;
        int added, removed, changed;
        std::vector<std::string> first;
    } cases[] = {
        {"unchanged",
         {Dir(0, "docs"), File(1, "a.txt"), File(1, "b.txt"), Dir(0, "old"), File(1, "gone.txt"),
          File(0, "same.txt"), File(0, "grown.txt", "1")},
         0,
         0,
         0,
         {}},
        {"changes",
         {Dir(0, "docs"), File(1, "a.txt", "1", "20250101"), File(1, "b.txt"), File(1, "new.txt"),
          File(0, "same.txt"), File(0, "grown.txt", "9")},
         1,
         1,
         2,
         {"/docs/a.txt", "/docs/new.txt", "/grown.txt", "/old/gone.txt"}},
        // The same name in another folder is another file.
        {"moved",
         {Dir(0, "docs"), File(1, "a.txt"), File(1, "b.txt"), Dir(0, "new"), File(1, "gone.txt"),
          File(0, "same.txt"), File(0, "grown.txt", "1")},
         1,
         1,
         0,
         {"/new/gone.txt", "/old/gone.txt"}},
        {"emptied", {}, 0, 5, 0, {"/docs/a.txt", "/docs/b.txt", "/old/gone.txt", "/same.txt", "/grown.txt"}},
    };
    for (const Case& c : cases) {
        DiscChanges changes = CompareDiscEntries(*before, *List(c.after));
        EXPECT_EQ(changes.Added, c.added) << c.what;
        EXPECT_EQ(changes.Removed, c.removed) << c.what;
        EXPECT_EQ(changes.Changed, c.changed) << c.what;
        EXPECT_EQ(changes.FirstPaths, c.first) << c.what;
        EXPECT_EQ(changes.None(), c.added + c.removed + c.changed == 0) << c.what;
    }
    EXPECT_EQ(CompareDiscEntries(*before, *before).Summary(), "No changes");
    EXPECT_EQ(CompareDiscEntries(*before, *List({File(0, "same.txt"), File(0, "x")})).Summary(),
              "1 file added, 4 removed, 0 changed\n/x\n/docs/a.txt\n/docs/b.txt\n/old/gone.txt\n/grown.txt");
}

TEST(DiscUpdate, KeepsWhatTheUserWroteAndTakesTheNewContents) {
    SDatentraegerData disc;
    disc.SetTexts({"Name", "My notes", "20200101", "100", "5", "id-1"});
    disc.Entries = List({File(0, "old.txt")});
    disc.MutableBookletFormat().Kind = 7;
    SDatentraegerData fresh;
    fresh.SetTexts({"", "", "20250202", "200", "0", "no_id"});
    fresh.Entries = List({File(0, "new.txt")});
    ApplyDiscUpdate(disc, fresh);
    EXPECT_STREQ(disc.Name(), "Name");
    EXPECT_STREQ(disc.Description(), "My notes");
    EXPECT_STREQ(disc.Id(), "id-1");
    EXPECT_EQ(disc.BookletFormat().Kind, 7);
    EXPECT_STREQ(disc.Date(), "20250202");
    EXPECT_STREQ(disc.Used(), "200");
    EXPECT_STREQ(disc.Free(), "0");
    EXPECT_EQ(disc.Entries, fresh.Entries);
    EXPECT_EQ(disc.Modified, 1);
}
