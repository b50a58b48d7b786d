#pragma once

#include <functional>
#include <string>

#include "catalog/locked_catalog_save.h"

class FileLock;
class ScanProgress;
class TDatentraegerList;
struct ArchiveListing;
struct LabelDefaults;

// Locks and loads the catalogue that a command will change, with the label
// defaults of the settings; false (reported) when it cannot be opened or is
// not well-formed.
bool OpenCatalogForChange(const char* path, FileLock& lock, TDatentraegerList& catalog,
                          LabelDefaults& defaults);
// The two steps of OpenCatalogForChange: the lock with the label defaults,
// then the load.
bool LockCatalogForChange(const char* path, FileLock& lock, LabelDefaults& defaults);
bool LoadCatalogForChange(const char* path, TDatentraegerList& catalog, const LabelDefaults& defaults);

// Asked before a refusal is reported: false when something that comes first
// was reported instead, and the refusal is to go unsaid.
using MayReport = std::function<bool()>;

// True when source is a folder or a disc image file; else reported.
bool IsDiscSource(const char* source, const MayReport& mayReport = nullptr);

// Runs read (a folder or image reader) with progress on a terminal; false
// (reported, with the image's problem or the system's reason) when source
// could not be read.
bool ReadDiscSource(const char* source, const std::function<bool(ScanProgress*, std::string*)>& read,
                    const MayReport& mayReport = nullptr);

// Tells on stderr which archives were recorded as files, and why.
void PrintArchiveNotes(const ArchiveListing& archives);

// Saves the catalogue under its lock; false (reported, ending in
// notDone) when another program changed it meanwhile or it cannot be
// written.
bool SaveChangedCatalog(TDatentraegerList& catalog, const char* path, FileLock& lock, const char* notDone);
// Reports a save that did not happen (result is not Saved): problem says why
// it failed.
void ReportUnsaved(LockedSaveResult result, const char* path, const std::string& problem,
                   const char* notDone);
