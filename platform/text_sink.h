#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Where a writer of text files puts its bytes: a file on disc or memory.
class TextSink {
public:
    virtual ~TextSink() = default;
    // False once anything could not be written.
    virtual bool Write(const char* data, size_t size) = 0;
    bool Write(const std::string& text) { return Write(text.data(), text.size()); }
    // Writes text followed by CR LF.
    bool WriteLine(const char* text) { return Write(text, std::strlen(text)) && Write("\r\n", 2); }
    // Writes length bytes of the open file fd from offset on, as they are
    // there; false when they could not all be read or written.
    virtual bool CopyFrom(int fd, uint64_t offset, uint64_t length);
};
