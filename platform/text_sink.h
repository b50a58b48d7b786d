#pragma once

#include <cstddef>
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
};
