#pragma once

#include <cstdint>
#include <string>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_section_check.h"
#include "label/label_defaults.h"
#include "platform/regular_file.h"

struct SDatentraegerData;

// A catalogue file read only as far as adding a disc to it needs: its disc
// lines and, at the save, its settings, while its entry sections are checked
// on a thread of their own and copied as they stand. The file it saves is the
// one loading the whole catalogue, adding the disc and saving would write.
// Where that cannot be told without a whole load (a damaged file, lines that
// a save would write otherwise), it says so and writes nothing.
class AppendableCatalog {
public:
    AppendableCatalog() = default;
    ~AppendableCatalog();
    AppendableCatalog(const AppendableCatalog&) = delete;
    AppendableCatalog& operator=(const AppendableCatalog&) = delete;

    // Reads the disc lines of path and starts the check of its entry
    // sections; false when the file is to be loaded whole instead. The
    // settings blocks the file lacks become copies of defaults.
    bool Open(const std::string& path, const LabelDefaults& defaults);
    // The discs of the file, without entries or settings.
    const TDatentraegerList& Discs() const { return discs_; }
    // Waits for the check: true when the entry sections stand as written.
    bool Sound();

    enum class Saved {
        Yes,
        LoadWhole,      // not sound after all: nothing written
        ChangedOnDisk,  // the file is no longer the one opened: nothing written
        Failed,         // Problem() says why; the old file is untouched
    };
    // Writes path, the file opened, with disc added. Every result but
    // LoadWhole comes once the file is known to be sound.
    Saved Save(const std::string& path, const SDatentraegerData& disc);
    const std::string& Problem() const { return problem_; }

private:
    Saved Write(const std::string& path, const SDatentraegerData& disc);
    bool ReadSettings(TDatentraegerList& settings);

    int fd_ = -1;
    FileIdentity identity_;
    std::string head_;       // the magic line and the disc lines with their section end
    std::string emptyBody_;  // as many empty entry sections as there are discs
    LabelDefaults defaults_;
    TDatentraegerList discs_;
    EntrySectionCheck check_;
    std::string problem_;
};
