#include "catalog/budgeted_image.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

long long SizeOf(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

}  // namespace

BudgetedImage::BudgetedImage(int fd)
    : BudgetedImage(fd, 4 * (SizeOf(fd) / 2048) + 65536, "its folders lead round in circles") {}

BudgetedImage::BudgetedImage(int fd, long long operations, const char* exhausted)
    : fd_(fd), fileBytes_(SizeOf(fd)), operationsLeft_(operations), exhausted_(exhausted) {}

BudgetedImage::~BudgetedImage() {
    close(fd_);
}

bool BudgetedImage::Open(struct archive* reader) {
    archive_read_set_read_callback(reader, &BudgetedImage::Read);
    archive_read_set_seek_callback(reader, &BudgetedImage::Seek);
    archive_read_set_skip_callback(reader, &BudgetedImage::Skip);
    archive_read_set_callback_data(reader, this);
    return archive_read_open1(reader) == ARCHIVE_OK;
}

bool BudgetedImage::Spend(struct archive* reader) {
    if (--operationsLeft_ >= 0) return true;
    archive_set_error(reader, EINVAL, "%s", exhausted_);
    return false;
}

la_ssize_t BudgetedImage::Read(struct archive* reader, void* data, const void** block) {
    auto* self = static_cast<BudgetedImage*>(data);
    if (!self->Spend(reader)) return -1;
    ssize_t n;
    do n = read(self->fd_, self->buffer_, sizeof self->buffer_);
    while (n < 0 && errno == EINTR);
    *block = self->buffer_;
    return n;
}

la_int64_t BudgetedImage::Seek(struct archive* reader, void* data, la_int64_t offset, int whence) {
    auto* self = static_cast<BudgetedImage*>(data);
    if (!self->Spend(reader)) return ARCHIVE_FATAL;
    const off_t at = lseek(self->fd_, static_cast<off_t>(offset), whence);
    return at < 0 ? ARCHIVE_FATAL : at;
}

la_int64_t BudgetedImage::Skip(struct archive* reader, void* data, la_int64_t request) {
    auto* self = static_cast<BudgetedImage*>(data);
    if (!self->Spend(reader)) return 0;
    if (lseek(self->fd_, static_cast<off_t>(request), SEEK_CUR) < 0) return 0;
    return request;
}
