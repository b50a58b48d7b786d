#pragma once

#include <archive.h>

// A file as libarchive reads it, through our own reads and seeks with a
// budget: a forged structure can send libarchive round in circles over a
// small file, growing its memory on every round, so reading ends once it did
// many times the work a file of that size can need.
class BudgetedImage {
public:
    // Takes fd, closing it when done. The budget of a disc image: a few
    // operations per sector.
    explicit BudgetedImage(int fd);
    // The same with a budget of its own, and the words an error then says.
    BudgetedImage(int fd, long long operations, const char* exhausted);
    ~BudgetedImage();
    BudgetedImage(const BudgetedImage&) = delete;
    BudgetedImage& operator=(const BudgetedImage&) = delete;

    // Opens reader on the file; false when libarchive refused it.
    bool Open(struct archive* reader);

    // The file's size in bytes, 0 when unknown.
    long long FileBytes() const { return fileBytes_; }

private:
    bool Spend(struct archive* reader);
    static la_ssize_t Read(struct archive* reader, void* data, const void** block);
    static la_int64_t Seek(struct archive* reader, void* data, la_int64_t offset, int whence);
    static la_int64_t Skip(struct archive* reader, void* data, la_int64_t request);

    int fd_;
    long long fileBytes_ = 0;
    long long operationsLeft_;
    const char* exhausted_;
    char buffer_[64 * 1024];
};
