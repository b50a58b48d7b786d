#pragma once

#include <string>

class FileLock;
class TDatentraegerList;

enum class LockedSaveResult {
    Saved,
    ChangedOnDisk,  // the file is no longer the one read or last saved: nothing written
    Busy,           // another program holds the file's lock: nothing written
    Failed,         // the catalogue's Problem() says why
};

// Saves catalog to path under the file's lock, the one every writer of a
// catalogue takes: lock, when it already holds it, is kept; otherwise it is
// taken here (waiting for it only when wait is set) and released again. Under
// the lock a file that is the catalogue's own is checked to still be the one
// it read or last saved (same file, size and time), unless overwriteChanged.
LockedSaveResult SaveCatalogLocked(TDatentraegerList& catalog, const std::string& path, FileLock& lock,
                                   bool overwriteChanged, bool wait);
