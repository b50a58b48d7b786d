#pragma once

#include <cstddef>
#include <string>

#include "platform/regular_file.h"

// A regular file mapped read-only. A file that is cut while mapped would
// raise SIGBUS on the vanished pages; a process-wide handler puts zero pages
// in their place instead, so the bytes past the new end read as NUL and
// Changed() tells the reader that what it saw is not the file.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile() { Close(); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False when it is no regular file, cannot be opened or cannot be mapped
    // (Problem() says why; Mappable() is false when only the mapping failed,
    // an empty file or one the kernel cannot map, so that reading it still
    // may work).
    bool Open(const std::string& path);
    void Close();

    const char* Data() const { return data_; }
    size_t Size() const { return size_; }
    const FileIdentity& Identity() const { return identity_; }
    const std::string& Problem() const { return problem_; }
    bool Mappable() const { return mappable_; }
    // Some page vanished while mapped: the file was cut under the reader.
    bool Changed() const;

    // Asks the kernel to read ahead of a reader that has come to at, a step
    // at a time, so that no read of the whole file holds up the first bytes.
    void ReadAhead(const char* at) const {
        if (at >= nextAdvice_) AdviseFrom(at);
    }

private:
    void AdviseFrom(const char* at) const;

    const char* data_ = nullptr;
    size_t size_ = 0;
    int slot_ = -1;  // in the handler's table of mappings
    // The end of what was last advised, and where the reader asks for more.
    mutable const char* advised_ = nullptr;
    mutable const char* nextAdvice_ = nullptr;
    bool mappable_ = true;
    FileIdentity identity_;
    std::string problem_;
};
