#include "catalog/disc_scanner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "catalog/entry_list.h"
#include "catalog/name_case.h"
#include "platform/dir_list.h"
#include "platform/encoding.h"
#include "platform/winstr.h"
#include "resources/string_table.h"

namespace {

constexpr char kSep = EntryList::kSeparator;
constexpr size_t kMaxStatusText = 30;
// Directories with subdirectories keep their fd open while they are on the
// walk up to this depth and then on every kFdStride-th level (anchors); the
// others hold theirs only to open their first subdirectory and are opened
// again from the nearest anchor for any further one. That keeps a very deep
// tree well inside the fd limit.
constexpr size_t kFdDepth = 128;
constexpr size_t kFdStride = 256;

inline bool IsAnchor(size_t level) {
    return level < kFdDepth || level % kFdStride == 0;
}

struct Item {
    size_t record;   // offset of the NUL-terminated record in the frame's text
    size_t rawName;  // offset of the on-disk name (subdirectories only)
    bool descend;    // same file system: read its contents
};

// One directory on the walk: its sorted subdirectories and files, held until
// its subtree is written.
struct Frame {
    std::string text;
    std::vector<Item> dirs;
    std::vector<Item> files;
    size_t next = 0;
    int fd = -1;
    size_t nameOffset = 0;  // own on-disk name, in the parent's text
    size_t pathLength = 0;  // length of the progress path up to this directory

    const char* At(size_t offset) const { return text.data() + offset; }
    void Reset() {
        text.clear();
        dirs.clear();
        files.clear();
        next = 0;
        fd = -1;
    }
    void CloseFd() {
        if (fd >= 0) close(fd);
        fd = -1;
    }
};

char* PutUnsigned(char* p, uint64_t value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    while (n) *p++ = digits[--n];
    return p;
}

inline char* PutTwo(char* p, int value) {
    *p++ = static_cast<char>('0' + value / 10 % 10);
    *p++ = static_cast<char>('0' + value % 10);
    return p;
}

// Date and time as the two-second DOS format can hold them; times outside
// its years 1980..2107 are pinned to its ends.
void PutDosDateTime(const LocalFileTime& t, char* date, char* time) {
    LocalFileTime d = t;
    if (d.Year < 1980) d = LocalFileTime();
    if (d.Year > 2107) d = {2107, 12, 31, 23, 59, 58};
    int second = std::min(d.Second, 59) / 2 * 2;
    date = PutTwo(PutTwo(date, d.Year / 100), d.Year % 100);
    date = PutTwo(PutTwo(date, d.Month), d.Day);
    *date = 0;
    time = PutTwo(PutTwo(PutTwo(time, d.Hour), d.Minute), second);
    *time = 0;
}

bool NeedsConversion(const char* name) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p)
        if (*p >= 0x80 || *p == 0x01 || *p == '\r' || *p == '\n') return true;
    return false;
}

class Walker {
public:
    Walker(EntryList& out, ScanProgress* progress) : out_(out), progress_(progress) {
        if (progress_) sorting_ = FormatResourceString(StringId::Sorting, kMaxStatusText);
    }
    ~Walker() {
        for (Frame& frame : frames_) frame.CloseFd();
    }

    bool Run(const std::string& folder, int depth);

private:
    bool Read(size_t level, int at, const char* name, bool followLink);
    void AddEntry(Frame& frame, const DirListEntry& entry);
    int OpenFrameFd(size_t level);
    void Emit(const Frame& frame, const std::vector<Item>& items) {
        for (const Item& item : items) out_.Add(std::string_view(frame.At(item.record)));
    }

    EntryList& out_;
    ScanProgress* progress_;
    std::string sorting_;
    std::deque<Frame> frames_;  // grows without moving the frames below
    DirList list_;
    dev_t rootDevice_ = 0;
    int baseDepth_ = 0;
    char depthText_[24] = "";
    std::string path_;
    std::string name_;
};

void Walker::AddEntry(Frame& frame, const DirListEntry& entry) {
    const char* raw = entry.Name;
    if (CompareNoCaseAscii(raw, "RECYCLED") == 0) return;
    const char* name = raw;
    if (NeedsConversion(raw)) {
        name_ = Utf8ToCp1252(raw);
        ReplaceRecordBreakers(name_);
        name = name_.c_str();
    }
    size_t nameLength = std::strlen(name);
    // depth 0x01 kind 0x01 name [0x01 size 0x01 date 0x01 time 0x01 attributes]
    char tail[80];
    char* t = tail;
    if (!entry.IsDirectory) {
        *t++ = kSep;
        t = PutUnsigned(t, entry.Size / 1024 + 1);
        *t++ = kSep;
        char date[9], time[7];
        PutDosDateTime(entry.Modified, date, time);
        std::memcpy(t, date, 8);
        t += 8;
        *t++ = kSep;
        std::memcpy(t, time, 6);
        t += 6;
        *t++ = kSep;
        DosAttributes::Letters(entry.Attributes, t);
        t += std::strlen(t);
    }
    std::string& text = frame.text;
    Item item;
    item.record = text.size();
    item.descend = entry.Device == rootDevice_;
    text.append(depthText_);
    text.push_back(kSep);
    text.push_back(entry.IsDirectory ? '1' : '0');
    text.push_back(kSep);
    size_t nameStart = text.size();
    text.append(name, nameLength);
    text.push_back(0);
    NormalizeNameCase(&text[nameStart]);
    text.pop_back();
    text.append(tail, static_cast<size_t>(t - tail));
    if (text.size() - item.record > EntryList::kMaxRecord) text.resize(item.record + EntryList::kMaxRecord);
    text.push_back(0);
    if (entry.IsDirectory) {
        item.rawName = text.size();
        text.append(raw);
        text.push_back(0);
        frame.dirs.push_back(item);
    } else {
        item.rawName = 0;
        frame.files.push_back(item);
    }
}

bool Walker::Read(size_t level, int at, const char* name, bool followLink) {
    if (frames_.size() <= level) frames_.resize(level + 1);
    Frame& frame = frames_[level];
    frame.Reset();
    if (progress_) progress_->Reading(path_, out_.Count());
    if (followLink) {
        // The chosen folder itself may be reached through a link.
        int fd = openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        bool opened = list_.Open(fd, ".");
        close(fd);
        if (!opened) return false;
    } else if (!list_.Open(at, name)) {
        return false;
    }
    if (level == 0) {
        struct stat st;
        if (fstat(list_.Fd(), &st) != 0) return false;
        rootDevice_ = st.st_dev;
        list_.SetAttributes(DosAttributes::ForDirectory(list_.Fd()));
    }
    char* end = PutUnsigned(
        depthText_, static_cast<uint64_t>(static_cast<int64_t>(baseDepth_) + static_cast<int64_t>(level)));
    *end = 0;
    DirListEntry entry;
    while (list_.Next(entry)) {
        if (progress_) {
            progress_->ProcessPendingEvents();
            if (progress_->Cancelled()) break;
        }
        AddEntry(frame, entry);
    }
    auto ascending = [&frame](const Item& a, const Item& b) {
        return CompareNoCaseAscii(frame.At(a.record), frame.At(b.record)) < 0;
    };
    if (!frame.dirs.empty()) {
        if (progress_) progress_->Status(sorting_.c_str());
        std::stable_sort(frame.dirs.begin(), frame.dirs.end(), ascending);
        frame.fd = list_.DuplicateFd();
    }
    if (!frame.files.empty()) {
        if (progress_) progress_->Status(sorting_.c_str());
        std::stable_sort(frame.files.begin(), frame.files.end(), ascending);
    }
    list_.Close();
    return true;
}

// The fd of frame level, opened again from the nearest ancestor that kept its
// own when needed. The caller closes the result unless it is the frame's fd.
int Walker::OpenFrameFd(size_t level) {
    if (frames_[level].fd >= 0) return frames_[level].fd;
    size_t base = level;
    while (base > 0 && frames_[base].fd < 0) --base;
    int fd = frames_[base].fd;
    if (fd < 0) return -1;
    for (size_t k = base + 1; k <= level; ++k) {
        const char* name = frames_[k - 1].At(frames_[k].nameOffset);
        int child = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd != frames_[base].fd) close(fd);
        if (child < 0) return -1;
        fd = child;
    }
    return fd;
}

bool Walker::Run(const std::string& folder, int depth) {
    baseDepth_ = depth;
    if (progress_) path_ = folder;
    if (!Read(0, AT_FDCWD, folder.c_str(), true)) return false;
    size_t top = 0;
    for (;;) {
        if (progress_ && progress_->Cancelled()) break;
        Frame& frame = frames_[top];
        if (frame.next < frame.dirs.size()) {
            const Item& dir = frame.dirs[frame.next++];
            out_.Add(std::string_view(frame.At(dir.record)));
            if (!dir.descend) continue;
            int fd = OpenFrameFd(top);
            if (fd < 0) continue;
            const char* raw = frame.At(dir.rawName);
            size_t pathLength = path_.size();
            if (progress_) {
                if (path_.empty() || path_.back() != '/') path_.push_back('/');
                path_.append(raw);
            }
            size_t nameOffset = dir.rawName;
            bool opened = Read(top + 1, fd, raw, false);
            if (fd != frame.fd) close(fd);
            if (!IsAnchor(top)) frame.CloseFd();
            if (!opened) {
                path_.resize(pathLength);
                continue;
            }
            ++top;
            frames_[top].nameOffset = nameOffset;
            frames_[top].pathLength = pathLength;
        } else {
            Emit(frame, frame.files);
            frame.CloseFd();
            if (top == 0) break;
            path_.resize(frame.pathLength);
            --top;
        }
    }
    return true;
}

}  // namespace

bool ScanDirectory(const std::string& folder, EntryList& out, int depth, ScanProgress* progress) {
    Walker walker(out, progress);
    return walker.Run(folder, depth);
}
