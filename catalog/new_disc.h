#pragma once

#include <string>

class ScanProgress;
struct LabelDefaults;
struct SDatentraegerData;

// Builds the record of a disc read from folder: name and description (CP1252,
// cut to their fields), today's date, used and free bytes (a mount root: the
// file system's figures; any other folder: the sizes of the files read as
// used, with the file system's free bytes), id
// "no_id", the entries of the whole tree below folder and a copy of the
// default label settings. Returns false when folder cannot be read as a
// directory; disc is filled either way.
bool MakeNewDisc(const std::string& folder, const char* name, const char* description,
                 const LabelDefaults& defaults, SDatentraegerData& disc, ScanProgress* progress = nullptr);

// Gives the disc copies of the four default label records, with their kinds
// set and marked loaded.
void CopyLabelDefaults(const LabelDefaults& defaults, SDatentraegerData& disc);

// The record of a folder read for a label only (QuickLabel): every field
// empty but the name (CP1252, see ProposedDiscName), the entries of the whole
// tree below folder and the default label settings. Returns false when
// folder cannot be read as a directory; disc is filled either way.
bool MakeQuickLabelDisc(const std::string& folder, const std::string& name, const LabelDefaults& defaults,
                        SDatentraegerData& disc, ScanProgress* progress = nullptr);
