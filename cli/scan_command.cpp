#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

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
    TDatentraegerList catalog;
    LabelDefaults defaults;
    if (!OpenCatalogForChange(catalogPath, lock, catalog, defaults)) return 1;

    // Before the name: without a folder there is no label to propose either.
    if (!IsDiscSource(folder)) return 1;
    SDatentraegerData disc;
    std::string name;
    if (nameArg) {
        name = StoredDiscName(nameArg);
    } else {
        name = ProposedNameFor(folder);
    }
    if (int message = CheckDiscName(catalog, name.c_str())) {
        PrintMessage(ResourceString(message));
        return 1;
    }
    const std::string description = StoredText(descriptionArg);
    if (!ReadDiscSource(folder, [&](ScanProgress* progress, std::string* problem) {
            return MakeNewDisc(folder, name.c_str(), description.c_str(), defaults, disc, progress, problem,
                               &archives);
        }))
        return 1;
    PrintArchiveNotes(archives);
    catalog.AddDisc(disc);
    if (!SaveChangedCatalog(catalog, catalogPath, lock, "the disc was not added")) return 1;
    lock.Keep();
    return 0;
}

const CliCommandRegistration kScan({"scan", kUsage, RunScan});

}  // namespace
