#include "catalog/new_disc.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "catalog/archive_folders.h"
#include "catalog/datentraeger_data.h"
#include "catalog/disc_image_reader.h"
#include "catalog/disc_scanner.h"
#include "label/label_defaults.h"
#include "platform/disk_space.h"
#include "platform/winstr.h"

bool ReadDiscContents(const std::string& source, SDatentraegerData& disc, ScanProgress* progress,
                      std::string* problem, ArchiveListing* archives) {
    if (problem) problem->clear();
    time_t now = time(nullptr);
    struct tm today;
    if (localtime_r(&now, &today)) {
        char date[40];
        std::snprintf(date, sizeof date, "%04d%02d%02d", today.tm_year + 1900, today.tm_mon + 1,
                      today.tm_mday);
        disc.SetDate(date);
    }
    disc.Entries = std::make_shared<EntryList>();
    if (DiscImageReader::IsImageFile(source)) {
        DiscImageReader reader;
        bool read = reader.Read(source, *disc.Entries, 0, progress);
        if (!read) {
            if (problem) *problem = reader.Problem();
            disc.SetUsed("");
            disc.SetFree("");
            return false;
        }
        disc.SetUsed(std::to_string(reader.Volume().DataBytes));
        disc.SetFree("0");
        if (!reader.Volume().Date.empty()) disc.SetDate(reader.Volume().Date);
        return true;
    }
    std::string used, freeBytes;
    GetDiskSpace(source, used, freeBytes);
    uint64_t fileBytes = 0;
    bool read = ScanDirectory(source, *disc.Entries, 0, progress, &fileBytes);
    // The file system's figure says nothing about a folder inside it.
    if (read && !used.empty() && !IsMountRoot(source)) used = std::to_string(fileBytes);
    if (read && archives && archives->Enabled && !(progress && progress->Cancelled())) {
        if (auto listed = ListArchiveContents(source, *disc.Entries, archives->Notes, progress))
            disc.Entries = std::move(listed);
    }
    disc.SetUsed(used);
    disc.SetFree(freeBytes);
    return read;
}

bool MakeNewDisc(const std::string& source, const char* name, const char* description,
                 const LabelDefaults& defaults, SDatentraegerData& disc, ScanProgress* progress,
                 std::string* problem, ArchiveListing* archives) {
    disc.SetName(name ? name : "");
    disc.SetDescription(description ? description : "");
    disc.SetId("no_id");
    bool read = ReadDiscContents(source, disc, progress, problem, archives);
    CopyLabelDefaults(defaults, disc);
    disc.Modified = 1;
    return read;
}

void CopyLabelDefaults(const LabelDefaults& defaults, SDatentraegerData& disc) {
    LabelSettings labels = defaults;
    labels.MarkLoaded();
    disc.SetLabels(labels);
}

bool MakeQuickLabelDisc(const std::string& folder, const std::string& name, const LabelDefaults& defaults,
                        SDatentraegerData& disc, ScanProgress* progress) {
    disc = SDatentraegerData();
    disc.Entries = std::make_shared<EntryList>();
    bool read = ScanDirectory(folder, *disc.Entries, 0, progress);
    CopyLabelDefaults(defaults, disc);
    disc.SetName(name);
    return read;
}
