#pragma once

#include <string>

class ScanProgress;
class TDatentraegerList;
struct LabelDefaults;
struct SDatentraegerData;

// The name check of a new disc: 0 when name may be used, otherwise the id of
// the message to show (an empty name, or the name of a disc already listed).
int CheckNewDiscName(const TDatentraegerList& catalog, const char* name);

// Builds the record of a disc read from folder: name and description (CP1252,
// cut to their fields), today's date, the folder's used and free bytes, id
// "no_id", the entries of the whole tree below folder and a copy of the
// default label settings. Returns false when folder cannot be read as a
// directory; disc is filled either way.
bool MakeNewDisc(const std::string& folder, const char* name, const char* description,
                 const LabelDefaults& defaults, SDatentraegerData& disc, ScanProgress* progress = nullptr);

// Gives the disc copies of the four default label records, with their kinds
// set and marked loaded.
void CopyLabelDefaults(const LabelDefaults& defaults, SDatentraegerData& disc);

// The record of a folder read for a label only (QuickLabel): every field
// empty, the entries of the whole tree below folder, the default label
// settings, and as name the volume label with its case normalised (empty
// when the folder has none). Returns false when folder cannot be read as a
// directory; disc is filled either way.
bool MakeQuickLabelDisc(const std::string& folder, const std::string& volumeLabel,
                        const LabelDefaults& defaults, SDatentraegerData& disc,
                        ScanProgress* progress = nullptr);
