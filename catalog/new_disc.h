#pragma once

#include <string>

class ScanProgress;
struct ArchiveListing;
struct LabelDefaults;
struct SDatentraegerData;

// Reads source, a folder or a disc image file, into disc: its entries, Used,
// Free and Date. A folder: today's date, and for Used and Free those of a
// folder (see MakeNewDisc). An image: Used is the size of its data, Free 0,
// the date that of its volume (today when it has none). False when source
// cannot be read; problem then says why for an image (empty for a folder,
// whose errno is set). With archives enabled, the archives in a folder are
// recorded as folders of their entries (see ListArchiveContents), the notes
// saying which stayed files; Used stays the size of the files.
bool ReadDiscContents(const std::string& source, SDatentraegerData& disc, ScanProgress* progress = nullptr,
                      std::string* problem = nullptr, ArchiveListing* archives = nullptr);

// Builds the record of a disc read from source (a folder or a disc image):
// name and description (UTF-8, cut to their fields), the contents read by
// ReadDiscContents (a folder that is a mount root has the file system's used
// and free bytes; any other folder the size of the files read as used, with
// the file system's free bytes), id "no_id" and a copy of the default label
// settings. Returns false when source cannot be read; disc is filled either
// way.
bool MakeNewDisc(const std::string& source, const char* name, const char* description,
                 const LabelDefaults& defaults, SDatentraegerData& disc, ScanProgress* progress = nullptr,
                 std::string* problem = nullptr, ArchiveListing* archives = nullptr);

// Gives the disc copies of the four default label records, with their kinds
// set and marked loaded.
void CopyLabelDefaults(const LabelDefaults& defaults, SDatentraegerData& disc);

// The record of a folder read for a label only (QuickLabel): every field
// empty but the name (UTF-8, see ProposedDiscName), the entries of the whole
// tree below folder and the default label settings. Returns false when
// folder cannot be read as a directory; disc is filled either way.
bool MakeQuickLabelDisc(const std::string& folder, const std::string& name, const LabelDefaults& defaults,
                        SDatentraegerData& disc, ScanProgress* progress = nullptr);
