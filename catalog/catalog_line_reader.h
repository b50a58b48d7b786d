#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_section_scan.h"
#include "catalog/line_decoder.h"
#include "platform/regular_file.h"

// Result of reading one settings block of a catalogue file.
enum class BlockRead {
    Ok,          // the whole block was read
    Truncated,   // the file ended inside the block
    NoFontData,  // a font block whose "ValidFontData" is not 1
};

// The lines of a catalogue file, by one rule for every reader: a line ends at
// LF, one CR before it is dropped, a NUL ends its text early, and only limit
// characters are kept (the rest of a longer line is skipped). The texts are
// UTF-8: each line is decoded from its stored form (platform/stored_text.h),
// and limit counts characters of the decoded text.
//
// Open reads the whole file into one buffer of its size, a chunk at a time
// as the lines are asked for, and each line is terminated in place, so
// callers may keep the returned texts for as long as they hold Buffer(); the
// texts never change with the file. The tail of a line too long to keep is
// passed over without being read into the buffer. OpenStream reads the file
// through a window of its own instead; each text is then valid until the
// next ReadLine.
class CatalogLineReader {
public:
    // Bytes behind every text returned while LastPadded() that may be read
    // (never used), for scans many bytes at a time.
    static constexpr size_t kPadding = LineDecoder::kPadding;

    CatalogLineReader() = default;
    ~CatalogLineReader();
    CatalogLineReader(const CatalogLineReader&) = delete;
    CatalogLineReader& operator=(const CatalogLineReader&) = delete;

    // What a file must look like to be opened.
    enum class Content {
        Any,
        Catalog,  // the head of a catalogue (CatalogHeadProblem), checked before the rest is read
    };

    // Opens the whole file; false when it is no regular file, cannot be
    // read or is not the content asked for (Problem() says why).
    bool Open(const std::string& path, Content content = Content::Any);
    // Uses a copy of text as the file content.
    void OpenText(std::string_view text);
    // Reads the file as the lines are asked for; false when it is no regular
    // file or cannot be opened (Problem() says why).
    bool OpenStream(const std::string& path, Content content = Content::Any);
    const std::string& Problem() const { return problem_; }
    // The file as it was opened.
    const FileIdentity& Identity() const { return identity_; }

    // The next line's text, terminated; null at the end of the file. length,
    // when given, receives the length of the returned text.
    const char* ReadLine(size_t limit, size_t* length = nullptr);
    // Passes over the next line whatever it holds (Malformed() stays as it is).
    void SkipLine();
    bool AtEnd();
    // A line read so far held a CR or a NUL byte, or was longer than its
    // limit: no file this program writes has such a line.
    bool Malformed() const { return malformed_; }
    // A read failed, or the file was cut while read: the lines stopped early
    // (Problem() says why).
    bool Failed() const { return failed_; }
    // Whether the last text returned lies in the buffer, followed by at least
    // kPadding readable bytes.
    bool LastPadded() const { return lastPadded_; }

    // Where the last line of a whole file stood: bytes [begin, end) with its
    // line end, whether that was CR LF, and whether its text was decoded.
    struct LineBytes {
        uint64_t begin = 0;
        uint64_t end = 0;
        bool crlf = false;
        bool decoded = false;
    };
    const LineBytes& LastLine() const { return lastLine_; }
    // The stored bytes of the last line of a whole file when it ended with
    // CR LF, without them; valid while Buffer() is held.
    std::string_view LastLineStored() const {
        return std::string_view(buffer_.get() + lastLine_.begin, lastLine_.end - lastLine_.begin - 2);
    }

    // Keeps the line texts of a whole file alive, those read so far and
    // those still to come.
    std::shared_ptr<const void> Buffer();

    // The next lines of a whole file as up to count sections, each closed by
    // a line whose text is endLine, every line taken as ReadLine(limit) takes
    // it; the rest of the file is read first. Fewer sections come back when
    // the file ends first; none when the file could not be read to its end
    // (Failed()). The lines after the last section's end line are read by
    // ReadLine as before. A big file is read and taken by several threads.
    std::vector<CatalogSectionScan::Section> ReadSections(size_t count, size_t limit,
                                                          const std::string& endLine);
    void SetScanThreads(ScanThreads threads) { threads_ = threads; }

private:
    void Reset();
    bool HeadFits(int fd, size_t size, const std::string& path, Content content);
    void Fill();
    void FillWhole();
    const char* SkipLongTail(size_t limit, size_t* length);
    const char* LongLine(size_t limit, size_t* length);
    const char* DecodedText();
    int FillRange(size_t at, size_t size) const;

    std::shared_ptr<char[]> buffer_;
    bool mapped_ = false;  // the buffer is a mapping of its own, fresh pages all zeros
    size_t begin_ = 0;     // the next line starts here
    size_t end_ = 0;       // bytes of the file in the buffer
    size_t capacity_ = 0;  // bytes the buffer holds for the file (streaming)
    int fd_ = -1;          // until a whole file is read, or while streaming
    bool eof_ = true;
    bool whole_ = true;    // Open or OpenText: texts stay valid
    size_t fileSize_ = 0;  // whole file only
    bool failed_ = false;
    bool lastPadded_ = false;
    bool malformed_ = false;
    LineBytes lastLine_;
    std::string long_;  // a streamed line longer than the window
    LineDecoder decoder_;
    ScanThreads threads_ = ScanThreads::ForMachine();
    // Decoded lines of a whole file, at fixed addresses.
    std::shared_ptr<std::vector<std::unique_ptr<char[]>>> decodedLines_;
    std::string problem_;
    std::string path_;  // for the problem text
    FileIdentity identity_;
};
