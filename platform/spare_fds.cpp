#include "platform/spare_fds.h"

#include <dirent.h>
#include <sys/resource.h>

#include <climits>

long SpareFds() {
    struct rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > static_cast<rlim_t>(LONG_MAX))
        return LONG_MAX;
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return LONG_MAX;
    long open = -1;  // the listing's own fd
    while (const struct dirent* entry = readdir(fds))
        if (entry->d_name[0] != '.') ++open;
    closedir(fds);
    return static_cast<long>(limit.rlim_cur) - open;
}
