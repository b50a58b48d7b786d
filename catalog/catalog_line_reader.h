#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/regular_file.h"

// Result of reading one settings block of a catalogue file.
enum class BlockRead {
    Ok,          // the whole block was read
    Truncated,   // the file ended inside the block
    NoFontData,  // a font block whose "ValidFontData" is not 1
};

// Reads a text file in one pass and hands out its lines. Lines end in LF or
// CR LF. Each line is terminated in place inside the file buffer, so callers
// may keep the returned texts for as long as they hold Buffer().
class CatalogLineReader {
public:
    // Reads the whole file; false when it is no regular file or cannot be
    // read (Problem() says why).
    bool Open(const std::string& path);
    const std::string& Problem() const { return problem_; }
    // The file as it was opened.
    const FileIdentity& Identity() const { return identity_; }
    // Uses a copy of text as the file content.
    void OpenText(std::string_view text);

    // The next line without its end, cut to limit characters (the rest of a
    // longer line is skipped); a NUL byte ends the text early. Null at the end
    // of the file. length, when given,
    // receives the length of the returned text.
    const char* ReadLine(size_t limit, size_t* length = nullptr);
    bool AtEnd() const { return pos_ >= size_; }

    // Keeps the line texts alive.
    std::shared_ptr<const void> Buffer() const { return buffer_; }

private:
    std::shared_ptr<char[]> buffer_;
    size_t size_ = 0;
    size_t pos_ = 0;
    std::string problem_;
    FileIdentity identity_;
};
