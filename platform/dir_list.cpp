#include "platform/dir_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool DirList::Open(int at, const char* name) {
    Close();
    int fd = openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    dir_ = fdopendir(fd);
    if (!dir_) {
        close(fd);
        return false;
    }
    return true;
}

void DirList::Close() {
    if (dir_) closedir(dir_);
    dir_ = nullptr;
}

int DirList::DuplicateFd() const {
    if (!dir_) return -1;
    return fcntl(dirfd(dir_), F_DUPFD_CLOEXEC, 0);
}

void DirList::ToLocalTime(time_t t, LocalFileTime& out) {
    if (!haveLast_ || t != lastTime_) {
        struct tm tm;
        if (!localtime_r(&t, &tm)) {
            out = LocalFileTime();
            return;
        }
        last_.Year = tm.tm_year + 1900;
        last_.Month = tm.tm_mon + 1;
        last_.Day = tm.tm_mday;
        last_.Hour = tm.tm_hour;
        last_.Minute = tm.tm_min;
        last_.Second = tm.tm_sec;
        lastTime_ = t;
        haveLast_ = true;
    }
    out = last_;
}

bool DirList::Next(DirListEntry& entry) {
    if (!dir_) return false;
    int fd = dirfd(dir_);
    for (;;) {
        struct dirent* d = readdir(dir_);
        if (!d) return false;
        const char* name = d->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
        struct stat st;
        if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        entry.Name = name;
        entry.IsDirectory = S_ISDIR(st.st_mode);
        entry.Size = entry.IsDirectory ? 0 : static_cast<uint64_t>(st.st_size);
        entry.Attributes = attributes_.Read(fd, name, st);
        entry.Device = st.st_dev;
        ToLocalTime(st.st_mtime, entry.Modified);
        return true;
    }
}
