#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/archive_folders.h"
#include "catalog/datentraeger_list.h"
#include "catalog/disc_update.h"
#include "catalog/new_disc.h"
#include "cli/cli_catalog.h"
#include "cli/cli_command.h"
#include "cli/cli_output.h"
#include "cli/cli_text.h"
#include "cli/disc_source.h"
#include "label/label_defaults.h"
#include "platform/file_lock.h"

namespace {

const char kUsage[] = "update CATALOG.cat DISC DIR|IMAGE [--archives]";

int Usage() {
    std::fprintf(stderr, CliText::tr("usage: tembroline-cli %s\n"), kUsage);
    return 2;
}

// Reads the folder or image again into the disc named DISC: its entries,
// Used, Free and Date are replaced, everything else it has stays. Prints what
// changed; an unchanged disc leaves the catalogue as it was.
int RunUpdate(int argc, char** argv) {
    ArchiveListing archives;
    std::vector<const char*> operands;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--archives") == 0)
            archives.Enabled = true;
        else if (argv[i][0] == '-')
            return Usage();
        else
            operands.push_back(argv[i]);
    }
    if (operands.size() != 3) return Usage();
    const char* catalogPath = operands[0];
    const char* discName = operands[1];
    const char* source = operands[2];
    FileLock lock;
    TDatentraegerList catalog;
    LabelDefaults defaults;
    if (!OpenCatalogForChange(catalogPath, lock, catalog, defaults)) return 1;
    int32_t slot = catalog.FindDisc(StoredDiscName(discName).c_str());
    SDatentraegerData* disc = nullptr;
    if (slot < 0 || catalog.GetDiscPtr(slot, disc) < 0 || !disc) {
        std::fprintf(stderr, CliText::tr("tembroline-cli: no disc named '%s' in %s\n"), discName,
                     catalogPath);
        return 1;
    }
    if (!IsDiscSource(source)) return 1;
    SDatentraegerData fresh;
    if (!ReadDiscSource(source, [&](ScanProgress* progress, std::string* problem) {
            return ReadDiscContents(source, fresh, progress, problem, &archives);
        }))
        return 1;
    PrintArchiveNotes(archives);
    static const EntryList kNone;
    DiscChanges changes = CompareDiscEntries(disc->Entries ? *disc->Entries : kNone, *fresh.Entries);
    // One line each, a name's control characters escaped.
    std::string summary = changes.Summary();
    for (size_t start = 0; start <= summary.size();) {
        size_t end = summary.find('\n', start);
        if (end == std::string::npos) end = summary.size();
        std::printf("%s\n", EscapedNativeText(std::string_view(summary).substr(start, end - start)).c_str());
        start = end + 1;
    }
    if (changes.None()) return 0;
    ApplyDiscUpdate(*disc, fresh);
    catalog.NotifyDiscChanged(slot);
    if (!SaveChangedCatalog(catalog, catalogPath, lock, "the disc was not updated")) return 1;
    lock.Keep();
    return 0;
}

const CliCommandRegistration kUpdate({"update", kUsage, RunUpdate});

}  // namespace
