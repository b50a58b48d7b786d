#include "platform/recovery_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/unit/temp_dir.h"
#include "tests/unit/whole_file.h"

namespace {

struct DataFolder : TempDir {
    DataFolder() { setenv("XDG_DATA_HOME", path().c_str(), 1); }
    ~DataFolder() { unsetenv("XDG_DATA_HOME"); }
};

}  // namespace

TEST(RecoveryStore, CopiesKeptAtOnceByManyThreadsAreAllKeptWhole) {
    DataFolder data;
    constexpr int kThreads = 8, kEach = 25;
    std::vector<std::thread> threads;
    std::vector<std::string> problems(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &problems] {
            for (int i = 0; i < kEach; ++i) {
                const std::string id = std::to_string(t) + "-" + std::to_string(i);
                const std::string content = "content " + id;
                RecoveryStore::Copy copy;
                if (!RecoveryStore::Keep(RecoveryStore::Reason::Unsaved, "/discs/" + id + ".cat",
                                         content.data(), content.size(), copy, problems[t]))
                    return;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::string& problem : problems) EXPECT_EQ(problem, "");

    std::map<std::string, std::string> contents;
    for (const RecoveryStore::Copy& copy : RecoveryStore::List())
        contents[copy.original] = ReadWholeFile(copy.path);
    ASSERT_EQ(contents.size(), static_cast<size_t>(kThreads * kEach));
    for (const auto& [original, content] : contents) {
        const std::string id = original.substr(7, original.size() - 7 - 4);
        EXPECT_EQ(content, "content " + id) << original;
    }
}
