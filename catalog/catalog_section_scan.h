#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/entry_list.h"

// How many threads take a big buffer apart: one for every bytesPerThread
// bytes, at most threads, and one for anything smaller.
struct ScanThreads {
    unsigned threads = 1;
    size_t bytesPerThread = size_t(4) << 20;

    // As many as the machine has processors, at most eight.
    static ScanThreads ForMachine();
};

// The sections of a catalogue buffer from one line on: runs of lines, each
// closed by its end line, every line taken as CatalogLineReader::ReadLine
// takes it at the same limit (terminated in place or decoded). A big buffer
// is read in, counted and taken by several threads at once, each on its own
// stretch of lines, and the stretches are put together in file order, so the
// outcome is the same for any number of threads.
class CatalogSectionScan {
public:
    struct Section {
        EntryList::Texts texts;  // pointers into the buffer or to decoded copies
        bool ended = false;      // closed by its end line, not by the end of the buffer
        bool asWritten = true;   // every line ends in CR LF and is stored as the writer stores its text
        uint64_t begin = 0;      // where its first text's line starts (0 without texts)
        uint64_t end = 0;        // where its last text's line ends
    };
    // Reads bytes [at, at + size) of the file into the buffer; 0, or the
    // errno of the failure (ENODATA when the file is shorter than it was).
    using Fill = std::function<int(size_t at, size_t size)>;

    // buffer holds size bytes and readable padding behind them; mapped, it
    // is a private anonymous mapping, whose pages the rest of a long line
    // leaves may be given back.
    CatalogSectionScan(char* buffer, size_t size, ScanThreads threads, bool mapped);

    // Up to count sections from byte from, where a line starts; the bytes
    // from filled on are read by fill first. False when fill failed (Error()).
    bool Run(size_t from, size_t filled, const Fill& fill, size_t count, size_t limit,
             const std::string& endLine);

    std::vector<Section>& Sections() { return sections_; }
    // The byte after the last line taken (an end line or the buffer's end).
    size_t Next() const { return next_; }
    // A line taken held a stray CR or NUL or was cut to the limit.
    bool Malformed() const { return malformed_; }
    int Error() const { return error_; }
    // The decoded texts the sections point to.
    std::vector<std::unique_ptr<char[]>>& Decoded() { return decoded_; }

private:
    struct Slice;
    struct Stretch;

    unsigned ThreadsFor(size_t bytes) const;
    bool MayEnd(char first) const;
    void ReadAndCount(Slice& slice, size_t filled, const Fill& fill) const;
    bool IsEndLine(size_t at, std::string& scratch) const;
    void FindSections(const std::vector<Slice>& slices, size_t from, size_t count);
    std::vector<Stretch> Stretches(const std::vector<Slice>& slices, size_t from) const;
    void Take(Stretch& stretch, size_t end, size_t limit);

    char* buffer_;
    size_t size_;
    ScanThreads threads_;
    bool mapped_;
    std::string endLine_;
    bool anyLineMayEnd_ = false;
    size_t limit_ = 0;
    std::vector<Section> sections_;
    std::vector<uint64_t> firstLines_;  // of each section
    uint64_t lines_ = 0;                // lines of the sections and their end lines
    size_t next_ = 0;
    bool malformed_ = false;
    int error_ = 0;
    std::vector<std::unique_ptr<char[]>> decoded_;
};
