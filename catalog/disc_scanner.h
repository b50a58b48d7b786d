#pragma once

#include <cstdint>
#include <string>

#include "platform/dir_list.h"

class EntryList;

// What a long walk reports while it runs. The Qt layer shows it in the status
// bar; the command line prints it. Every call happens on the walking thread.
class ScanProgress {
public:
    virtual ~ScanProgress() = default;
    // A directory is about to be read (native path); entries written so far.
    virtual void Reading(const std::string& folder, int32_t entries) = 0;
    // A status text, such as "Sorting ...".
    virtual void Status(const char* text) = 0;
    // Called once for every entry of each directory pass; keep it cheap.
    virtual void ProcessPendingEvents() = 0;
    // Called about every 20 ms while the walk waits for a directory that
    // another thread reads.
    virtual void Waiting() {}
    // True once the user asked to stop; the walk then ends early and what it
    // wrote so far is incomplete.
    virtual bool Cancelled() const { return false; }
};

// Appends the records of folder and everything below it to out, in pre-order:
// per directory its subdirectories (each DirNode followed by its subtree),
// then its files, both groups in ascending Sort order. depth goes into the
// records of folder's own entries. The walk stays on folder's mount (a bind
// mount is another mount), never follows symbolic links (a link is a file
// entry), skips "RECYCLED" in any letter case and leaves out the folders it
// may not read. It holds a bounded number of fds however deep the tree is.
// Returns false, with errno set and nothing added to out, when folder itself
// cannot be read or when the walk could not read every readable folder (the
// process ran out of fds). A walk stopped through progress->Cancelled()
// returns true with part of the tree written. fileBytes, when given, gets
// the sum of the sizes of the files recorded.
// Every progress call happens on the calling thread.
struct ScanOptions {
    // How many threads read directories ahead of the walk (the records come
    // out the same); 1 reads everything on the calling thread, 0 picks by the
    // device: one for a rotational disk or an optical drive, else
    // DefaultScanThreads() and more while reads wait for the disk.
    unsigned threads = 0;
    MountIds mountIds = MountIds::Use;
};
bool ScanDirectory(const std::string& folder, EntryList& out, int depth = 0, ScanProgress* progress = nullptr,
                   uint64_t* fileBytes = nullptr, const ScanOptions& options = ScanOptions());

// The threads a scan of a solid-state or memory file system starts with.
unsigned DefaultScanThreads();
