#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// Checks on a thread of its own that the entry sections of a catalogue file
// stand exactly as the writer writes them, so that they may be copied as they
// are and a load would find nothing amiss in them: every line ends in CR LF
// and holds no other CR and no NUL, no record is longer than a record may be,
// and each record's stored bytes are what writing its text gives again.
class EntrySectionCheck {
public:
    EntrySectionCheck() = default;
    ~EntrySectionCheck();
    EntrySectionCheck(const EntrySectionCheck&) = delete;
    EntrySectionCheck& operator=(const EntrySectionCheck&) = delete;

    // Checks the first `sections` sections of the open file fd, which starts
    // them at byte from; size is the file's size. fd stays open until Wait.
    void Start(int fd, uint64_t from, uint64_t size, int32_t sections);

    struct Progress {
        uint64_t checked;  // the lines before this byte are as written
        bool done;
    };
    // Waits until more than past bytes are checked, or the check ended.
    Progress WaitPast(uint64_t past);
    // Waits for the end; true when every section stands as written, and
    // end then is the byte after the last section's end line.
    bool Wait();
    uint64_t End() const { return end_; }

private:
    void Run(int fd, uint64_t from, uint64_t size, int32_t sections);
    void Report(uint64_t checked, bool done);

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t checked_ = 0;
    bool done_ = true;
    bool clean_ = false;
    uint64_t end_ = 0;
};
