#include "cli/disc_source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "catalog/archive_folders.h"
#include "catalog/datentraeger_list.h"
#include "catalog/disc_image_reader.h"
#include "catalog/locked_catalog_save.h"
#include "cli/cli_catalog.h"
#include "cli/cli_output.h"
#include "cli/cli_text.h"
#include "cli/terminal_progress.h"
#include "label/label_defaults.h"
#include "platform/file_lock.h"
#include "settings/settings_store.h"

bool OpenCatalogForChange(const char* path, FileLock& lock, TDatentraegerList& catalog,
                          LabelDefaults& defaults) {
    return LockCatalogForChange(path, lock, defaults) && LoadCatalogForChange(path, catalog, defaults);
}

bool LockCatalogForChange(const char* path, FileLock& lock, LabelDefaults& defaults) {
    std::string problem;
    if (!lock.Acquire(path, problem)) {
        std::fprintf(stderr, CliText::tr("tembroline-cli: cannot open catalog %s\n"), problem.c_str());
        return false;
    }
    SettingsStore settings;
    LoadSettingsFile(settings);
    defaults = settings.Defaults();
    return true;
}

bool LoadCatalogForChange(const char* path, TDatentraegerList& catalog, const LabelDefaults& defaults) {
    if (!LoadCatalogFile(path, catalog, defaults)) return false;
    if (catalog.IsDamaged()) {
        std::fprintf(
            stderr,
            CliText::tr(
                "tembroline-cli: %s is not a well-formed catalog; it was left as it is (open it in the "
                "program and save it under a new name)\n"),
            path);
        return false;
    }
    return true;
}

bool IsDiscSource(const char* source, const MayReport& mayReport) {
    struct stat st;
    if (DiscImageReader::IsImageFile(source) || (stat(source, &st) == 0 && S_ISDIR(st.st_mode))) return true;
    if (mayReport && !mayReport()) return false;
    std::fprintf(stderr,
                 CliText::tr("tembroline-cli: '%s' is neither a readable directory nor a disc image\n"),
                 source);
    return false;
}

bool ReadDiscSource(const char* source, const std::function<bool(ScanProgress*, std::string*)>& read,
                    const MayReport& mayReport) {
    std::string problem;
    bool done;
    if (isatty(STDERR_FILENO)) {
        TerminalProgress progress;
        done = read(&progress, &problem);
    } else {
        done = read(nullptr, &problem);
    }
    if (done) return true;
    const int error = errno;
    if (mayReport && !mayReport()) return false;
    errno = error;
    if (DiscImageReader::IsImageFile(source))
        std::fprintf(stderr, CliText::tr("tembroline-cli: cannot read disc image '%s': %s\n"), source,
                     problem.c_str());
    else
        std::fprintf(stderr, CliText::tr("tembroline-cli: cannot read directory '%s': %s\n"), source,
                     std::strerror(errno));
    return false;
}

void PrintArchiveNotes(const ArchiveListing& archives) {
    for (const ArchiveNote& note : archives.Notes)
        std::fprintf(stderr, CliText::tr("tembroline-cli: the archive %s was recorded as a file: %s\n"),
                     EscapedNativeText(note.Path).c_str(), note.Problem.c_str());
}

bool SaveChangedCatalog(TDatentraegerList& catalog, const char* path, FileLock& lock, const char* notDone) {
    const LockedSaveResult result = SaveCatalogLocked(catalog, path, lock, false, true);
    if (result == LockedSaveResult::Saved) return true;
    ReportUnsaved(result, path, catalog.Problem(), notDone);
    return false;
}

void ReportUnsaved(LockedSaveResult result, const char* path, const std::string& problem,
                   const char* notDone) {
    switch (result) {
        case LockedSaveResult::Saved:
            return;
        case LockedSaveResult::ChangedOnDisk:
        case LockedSaveResult::Busy:
            std::fprintf(
                stderr,
                CliText::tr(
                    "tembroline-cli: %s was changed by another program while the folder was read; %s\n"),
                path, notDone);
            return;
        case LockedSaveResult::Failed:
            std::fprintf(stderr, CliText::tr("tembroline-cli: cannot write catalog %s\n"), problem.c_str());
            return;
    }
}
