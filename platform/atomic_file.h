#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

#include "platform/text_sink.h"

// Saves a file so that it is complete or not changed at all. The content goes
// to a temporary file without a name in the target's folder (or, where the
// file system cannot make one, a short-lived one of our own whose stale
// copies are removed), which replaces the target once everything was written
// and synced. Owner, group and mode of the old file are kept.
//
// A file the user may not write is not written. A file that cannot be replaced
// without changing what it is — several hard links, an owner we cannot give a
// new file, a folder we may not write into — is rewritten in place instead.
// Only regular files are replaced; symbolic links are followed.
class AtomicFileWriter : public TextSink {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter() override;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Open(const std::string& path);
    using TextSink::Write;
    bool Write(const char* data, size_t size) override;
    // Copied in the kernel where it can, else read and written.
    bool CopyFrom(int fd, uint64_t offset, uint64_t length) override;
    bool Commit();
    void Abort();
    bool Failed() const { return failed_; }
    // Why the last Open, Write or Commit failed: "path: reason".
    const std::string& Problem() const { return problem_; }

    // The start of the names of our temporary files.
    static constexpr char kTemporaryPrefix[] = ".tembroline-";

private:
    bool Fail(int error);
    bool Fail(const char* reason);
    bool OpenTemporary(const struct stat* existing);
    void DropTemporary();
    bool Flush();
    bool CommitReplace();
    bool CommitInPlace();

    std::string shownPath_;  // as the caller named it, for messages
    std::string path_;       // the file finally written, links followed
    std::string folder_;
    std::string name_;       // path_ within folder_
    int folderFd_ = -1;      // O_PATH descriptor of folder_
    int fd_ = -1;            // the temporary file
    std::string tempName_;   // its name in folder_ while it has one
    bool inPlace_ = false;   // write into the target itself at Commit
    long long written_ = 0;  // bytes already handed to the temporary file
    bool failed_ = false;
    std::string problem_;
    std::string buffer_;
};

// Replaces path with the given content; problem, when given, says why not.
bool WriteFileAtomically(const std::string& path, const char* data, size_t size,
                         std::string* problem = nullptr);
