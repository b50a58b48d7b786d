#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Buffered output of the core's UTF-8 texts as lines on stdout. Record
// separators become tabs, so a whole record is one line. Control characters
// of the texts, and bytes that are no UTF-8, are written escaped ("\t",
// "\x1b", a backslash as "\\"), so a stored name can neither shift the
// columns nor reach the terminal as a command.
class CliOutput {
public:
    CliOutput();
    ~CliOutput() { Flush(); }
    CliOutput(const CliOutput&) = delete;
    CliOutput& operator=(const CliOutput&) = delete;

    // A text, 0x01 written as a tab.
    void Text(std::string_view text);
    // A text followed by the line end.
    void Line(std::string_view text) {
        Text(text);
        EndLine();
    }
    // Bytes written as they are (a text already made safe for the terminal).
    void Raw(std::string_view bytes) {
        for (char c : bytes) Byte(c);
    }
    void Tab() { Byte('\t'); }
    void EndLine() { Byte('\n'); }
    // False when writing failed at some point. A reader that has closed the
    // pipe ends the program at once, as SIGPIPE does.
    bool Flush();

private:
    void Byte(char c) {
        if (used_ >= kSize) Drain();
        buffer_[used_++] = c;
    }
    void Drain();

    // Half a pipe's capacity (64 KiB on Linux): a bigger write returns only
    // once the reader has taken nearly all of it, so that writer and reader
    // take turns instead of running side by side.
    static constexpr size_t kSize = 32 << 10;
    // Room behind kSize for the widest piece one step of Text may write.
    static constexpr size_t kSlack = 128;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    bool failed_ = false;
};

// A native (UTF-8) text for a terminal with the same escapes: control
// characters, and bytes that are not valid UTF-8, as "\xNN".
std::string EscapedNativeText(std::string_view utf8);
