#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <string>

// What identifies one version of a file: a file replaced, rewritten or touched
// since has another identity.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {0, 0};

    bool operator==(const FileIdentity& other) const;
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The identity of the file path names now (symbolic links followed); exists
// is false when there is none.
FileIdentity IdentityOf(const std::string& path);

// Whether a and b name one file (symbolic links followed, hard links alike);
// when either names none, whether they are spelled alike.
bool SameFile(const std::string& a, const std::string& b);

// Opens path for reading without ever blocking (a FIFO or a device is refused,
// not waited for): the descriptor of a regular file, or -1 with problem set to
// "path: reason". identity, when given, receives the opened file's identity.
int OpenRegularFile(const std::string& path, std::string& problem, FileIdentity* identity = nullptr);

// Reads bytes [offset, offset + size) of fd into to, resuming after signals:
// 0, the errno of a failed read, or ENODATA when the file ends before them.
int ReadFullyAt(int fd, char* to, size_t size, unsigned long long offset);

// Reads a whole regular file of at most limit bytes into content; false with
// problem set when it is no regular file, is larger or cannot be read.
bool ReadRegularFile(const std::string& path, size_t limit, std::string& content, std::string& problem,
                     FileIdentity* identity = nullptr);
