#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// Buffered output of stored (CP1252) texts as UTF-8 lines on stdout. Record
// separators become tabs, so a whole record is one line.
class CliOutput {
public:
    CliOutput();
    ~CliOutput() { Flush(); }
    CliOutput(const CliOutput&) = delete;
    CliOutput& operator=(const CliOutput&) = delete;

    // A CP1252 text, 0x01 written as a tab.
    void Text(std::string_view cp1252);
    void Tab() { Byte('\t'); }
    void EndLine() { Byte('\n'); }
    // False when writing failed at some point.
    bool Flush();

private:
    void Byte(char c) {
        if (used_ == kSize) Drain();
        buffer_[used_++] = c;
    }
    void Drain();

    static constexpr size_t kSize = 1 << 20;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    bool failed_ = false;
};
