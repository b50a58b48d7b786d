#include "platform/recovery_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/atomic_file.h"
#include "platform/file_problem.h"
#include "platform/regular_file.h"

namespace {

const char kContentSuffix[] = ".copy";
const char kNoteSuffix[] = ".note";
const char kInPlaceWord[] = "in-place save";
const char kUnsavedWord[] = "unsaved";
// A note holds one reason line and one path.
const size_t kNoteLimit = 1 << 16;

bool MakeFolders(const std::string& path, std::string& problem) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = slash == std::string::npos ? path : path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            problem = FileProblemText(folder, SystemErrorText(errno));
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}

// Claims a name for a new copy in folder by creating its content file
// empty: time and process tell the copies of different processes apart, the
// exclusive create and a number counted up on a clash those of one process.
bool ClaimName(const std::string& folder, std::string& base, std::string& problem) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    for (unsigned attempt = 0;; ++attempt) {
        char name[96];
        std::snprintf(name, sizeof name, "%lld%09ld-%ld-%u", static_cast<long long>(now.tv_sec), now.tv_nsec,
                      static_cast<long>(getpid()), attempt);
        base = folder + "/" + name;
        const std::string content = base + kContentSuffix;
        const int fd = open(content.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            return true;
        }
        if (errno != EEXIST) {
            problem = FileProblemText(content, SystemErrorText(errno));
            return false;
        }
    }
}

bool EndsWith(const std::string& text, const char* end) {
    const size_t n = std::strlen(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

}  // namespace

std::string RecoveryStore::Folder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/tembroline/recovery";
}

bool RecoveryStore::Keep(Reason reason, const std::string& original, const char* data, size_t size,
                         Copy& copy, std::string& problem) {
    const std::string folder = Folder();
    if (!MakeFolders(folder, problem)) return false;
    std::string base;
    if (!ClaimName(folder, base, problem)) return false;
    copy.reason = reason;
    copy.original = original;
    copy.path = base + kContentSuffix;
    copy.note = base + kNoteSuffix;
    if (!WriteFileAtomically(copy.path, data, size, &problem)) {
        unlink(copy.path.c_str());
        return false;
    }
    const std::string note =
        std::string(reason == Reason::InPlaceSave ? kInPlaceWord : kUnsavedWord) + "\n" + original + "\n";
    if (!WriteFileAtomically(copy.note, note.data(), note.size(), &problem)) {
        unlink(copy.path.c_str());
        return false;
    }
    return true;
}

std::vector<RecoveryStore::Copy> RecoveryStore::List() {
    std::vector<Copy> copies;
    const std::string folder = Folder();
    DIR* dir = opendir(folder.c_str());
    if (!dir) return copies;
    std::vector<std::string> notes;
    while (const dirent* entry = readdir(dir))
        if (EndsWith(entry->d_name, kNoteSuffix)) notes.emplace_back(entry->d_name);
    closedir(dir);
    // Names start with the time they were made.
    std::sort(notes.begin(), notes.end());
    for (const std::string& name : notes) {
        Copy copy;
        copy.note = folder;
        copy.note.append("/").append(name);
        copy.path = copy.note.substr(0, copy.note.size() - std::strlen(kNoteSuffix)) + kContentSuffix;
        std::string text, problem;
        if (!ReadRegularFile(copy.note, kNoteLimit, text, problem)) continue;
        const size_t lineEnd = text.find('\n');
        if (lineEnd == std::string::npos || text.size() < lineEnd + 2 || text.back() != '\n') continue;
        const std::string word = text.substr(0, lineEnd);
        if (word != kInPlaceWord && word != kUnsavedWord) continue;
        copy.reason = word == kInPlaceWord ? Reason::InPlaceSave : Reason::Unsaved;
        copy.original = text.substr(lineEnd + 1, text.size() - lineEnd - 2);
        if (!IdentityOf(copy.path).exists) continue;
        copies.push_back(std::move(copy));
    }
    return copies;
}

void RecoveryStore::Drop(const Copy& copy) {
    unlink(copy.note.c_str());
    unlink(copy.path.c_str());
}
