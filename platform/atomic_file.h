#pragma once

#include <cstddef>
#include <string>

// Writes a file through a temporary file in the same folder that replaces the
// target only once everything was written and flushed; until Commit() succeeds
// the old file stays exactly as it was.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Open(const std::string& path);
    bool Write(const char* data, size_t size);
    bool Write(const std::string& text) { return Write(text.data(), text.size()); }
    // Writes text followed by CR LF.
    bool WriteLine(const char* text);
    bool Commit();
    void Abort();
    bool Failed() const { return failed_; }

private:
    bool Flush();

    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
    long long written_ = 0;  // bytes already handed to the file
    bool failed_ = false;
    std::string buffer_;
};

// Replaces path with the given content atomically.
bool WriteFileAtomically(const std::string& path, const char* data, size_t size);
