#include "catalog/locked_catalog_save.h"

#include "catalog/datentraeger_list.h"
#include "platform/file_lock.h"

LockedSaveResult SaveCatalogLocked(TDatentraegerList& catalog, const std::string& path, FileLock& lock,
                                   bool overwriteChanged, bool wait) {
    const bool ownLock = !lock.Held();
    if (ownLock) {
        std::string problem;
        if (!lock.Acquire(path, problem, wait)) {
            if (lock.Busy()) return LockedSaveResult::Busy;
            catalog.SetProblem(problem);
            return LockedSaveResult::Failed;
        }
    }
    LockedSaveResult result = LockedSaveResult::Saved;
    if (!overwriteChanged && path == catalog.FilePath() && catalog.ChangedOnDisk())
        result = LockedSaveResult::ChangedOnDisk;
    else if (catalog.Save(path) != 0)
        result = LockedSaveResult::Failed;
    if (ownLock) {
        if (result == LockedSaveResult::Saved) lock.Keep();
        lock.Release();
    }
    return result;
}
