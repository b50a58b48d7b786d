#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "catalog/appendable_catalog.h"
#include "catalog/archive_folders.h"
#include "catalog/datentraeger_list.h"
#include "catalog/disc_image_reader.h"
#include "catalog/disc_name.h"
#include "catalog/disc_scanner.h"
#include "catalog/locked_catalog_save.h"
#include "catalog/new_disc.h"
#include "cli/cli_catalog.h"
#include "cli/cli_command.h"
#include "cli/cli_output.h"
#include "cli/cli_text.h"
#include "cli/disc_source.h"
#include "label/label_defaults.h"
#include "platform/file_lock.h"
#include "platform/volume_label.h"
#include "resources/string_table.h"
#include "settings/settings_store.h"

namespace {

const char kUsage[] = "scan DIR|IMAGE -o CATALOG.cat [--name NAME] [--description TEXT] [--archives]";

const char kNotAdded[] = "the disc was not added";

int Usage() {
    std::fprintf(stderr, CliText::tr("usage: tembroline-cli %s\n"), kUsage);
    return 2;
}

int RunScan(int argc, char** argv) {
    const char* folder = nullptr;
    const char* catalogPath = nullptr;
    const char* nameArg = nullptr;
    const char* descriptionArg = "";
    ArchiveListing archives;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        bool hasValue = i + 1 < argc;
        if ((std::strcmp(arg, "-o") == 0 || std::strcmp(arg, "--output") == 0) && hasValue)
            catalogPath = argv[++i];
        else if (std::strcmp(arg, "--name") == 0 && hasValue)
            nameArg = argv[++i];
        else if (std::strcmp(arg, "--description") == 0 && hasValue)
            descriptionArg = argv[++i];
        else if (std::strcmp(arg, "--archives") == 0)
            archives.Enabled = true;
        else if (arg[0] == '-' || folder)
            return Usage();
        else
            folder = arg;
    }
    if (!folder || !catalogPath || !catalogPath[0]) return Usage();

    // Held from the load to the save, so that concurrent scans into one
    // catalogue each add their disc to what the other saved.
    FileLock lock;
    LabelDefaults defaults;
    if (!LockCatalogForChange(catalogPath, lock, defaults)) return 1;
    // The old file is read only as far as the disc needs, its entry records
    // checked meanwhile and copied as they stand; loaded whole where that
    // cannot be (then before anything else is said, as without it).
    AppendableCatalog appendable;
    TDatentraegerList loaded;
    const bool appending = appendable.Open(catalogPath, defaults);
    if (!appending && !LoadCatalogForChange(catalogPath, loaded, defaults)) return 1;
    const TDatentraegerList& catalog = appending ? appendable.Discs() : loaded;
    const MayReport catalogSound = [&] {
        return !appending || appendable.Sound() || LoadCatalogForChange(catalogPath, loaded, defaults);
    };

    // Before the name: without a folder there is no label to propose either.
    if (!IsDiscSource(folder, catalogSound)) return 1;
    SDatentraegerData disc;
    std::string name;
    if (nameArg) {
        name = StoredDiscName(nameArg);
    } else {
        name = ProposedNameFor(folder);
    }
    if (int message = CheckDiscName(catalog, name.c_str())) {
        if (catalogSound()) PrintMessage(ResourceString(message));
        return 1;
    }
    const std::string description = StoredText(descriptionArg);
    if (!ReadDiscSource(
            folder,
            [&](ScanProgress* progress, std::string* problem) {
                return MakeNewDisc(folder, name.c_str(), description.c_str(), defaults, disc, progress,
                                   problem, &archives);
            },
            catalogSound))
        return 1;
    if (appending) {
        const AppendableCatalog::Saved saved = appendable.Save(catalogPath, disc);
        if (saved != AppendableCatalog::Saved::LoadWhole) {
            PrintArchiveNotes(archives);
            if (saved != AppendableCatalog::Saved::Yes) {
                ReportUnsaved(saved == AppendableCatalog::Saved::ChangedOnDisk
                                  ? LockedSaveResult::ChangedOnDisk
                                  : LockedSaveResult::Failed,
                              catalogPath, appendable.Problem(), kNotAdded);
                return 1;
            }
            lock.Keep();
            return 0;
        }
        if (!LoadCatalogForChange(catalogPath, loaded, defaults)) return 1;
    }
    PrintArchiveNotes(archives);
    loaded.AddDisc(disc);
    if (!SaveChangedCatalog(loaded, catalogPath, lock, kNotAdded)) return 1;
    lock.Keep();
    return 0;
}

const CliCommandRegistration kScan({"scan", kUsage, RunScan});

}  // namespace
