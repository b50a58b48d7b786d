#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "catalog/datentraeger_list.h"
#include "catalog/disc_scanner.h"
#include "catalog/disc_image_reader.h"
#include "catalog/locked_catalog_save.h"
#include "catalog/disc_name.h"
#include "catalog/new_disc.h"
#include "cli/cli_catalog.h"
#include "cli/cli_command.h"
#include "cli/cli_output.h"
#include "platform/volume_label.h"
#include "resources/string_table.h"
#include "label/label_defaults.h"
#include "platform/file_lock.h"
#include "settings/settings_store.h"

namespace {

const char kUsage[] = "scan DIR|IMAGE -o CATALOG.cat [--name NAME] [--description TEXT]";

int Usage() {
    std::fprintf(stderr, "usage: tembroline-cli %s\n", kUsage);
    return 2;
}

// Progress on a terminal: the folder being read and the records so far, at
// most ten times a second.
class TerminalProgress : public ScanProgress {
public:
    ~TerminalProgress() override {
        if (shown_) std::fputs("\r\033[K", stderr);
    }
    void Reading(const std::string& folder, int32_t entries) override {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        double seconds = static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
        if (shown_ && seconds - last_ < 0.1) return;
        last_ = seconds;
        shown_ = true;
        // A folder name may hold control characters: they go out escaped.
        std::string shown = folder.substr(0, kShownPath);
        while (shown.size() < folder.size() && !shown.empty() &&
               (static_cast<unsigned char>(folder[shown.size()]) & 0xC0) == 0x80)
            shown.pop_back();
        std::fprintf(stderr, "\r\033[K%d entries, reading %s", entries, EscapedNativeText(shown).c_str());
        std::fflush(stderr);
    }
    void Status(const char*) override {}
    void ProcessPendingEvents() override {}

private:
    static constexpr size_t kShownPath = 200;
    double last_ = 0;
    bool shown_ = false;
};

int RunScan(int argc, char** argv) {
    const char* folder = nullptr;
    const char* catalogPath = nullptr;
    const char* nameArg = nullptr;
    const char* descriptionArg = "";
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        bool hasValue = i + 1 < argc;
        if ((std::strcmp(arg, "-o") == 0 || std::strcmp(arg, "--output") == 0) && hasValue)
            catalogPath = argv[++i];
        else if (std::strcmp(arg, "--name") == 0 && hasValue)
            nameArg = argv[++i];
        else if (std::strcmp(arg, "--description") == 0 && hasValue)
            descriptionArg = argv[++i];
        else if (arg[0] == '-' || folder)
            return Usage();
        else
            folder = arg;
    }
    if (!folder || !catalogPath || !catalogPath[0]) return Usage();

    // Held from the load to the save, so that concurrent scans into one
    // catalogue each add their disc to what the other saved.
    FileLock lock;
    std::string problem;
    if (!lock.Acquire(catalogPath, problem)) {
        std::fprintf(stderr, "tembroline-cli: cannot open catalog %s\n", problem.c_str());
        return 1;
    }
    SettingsStore settings;
    LoadSettingsFile(settings);
    const LabelDefaults defaults = settings.Defaults();
    TDatentraegerList catalog;
    if (!LoadCatalogFile(catalogPath, catalog, defaults)) return 1;
    if (catalog.IsDamaged()) {
        std::fprintf(stderr,
                     "tembroline-cli: %s is not a well-formed catalog; it was left as it is (open it in the "
                     "program and save it under a new name)\n",
                     catalogPath);
        return 1;
    }

    // Before the name: without a folder there is no label to propose either.
    struct stat st;
    const bool image = DiscImageReader::IsImageFile(folder);
    if (!image && (stat(folder, &st) != 0 || !S_ISDIR(st.st_mode))) {
        std::fprintf(stderr, "tembroline-cli: '%s' is neither a readable directory nor a disc image\n",
                     folder);
        return 1;
    }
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
    bool read;
    std::string readProblem;
    if (isatty(STDERR_FILENO)) {
        TerminalProgress progress;
        read = MakeNewDisc(folder, name.c_str(), StoredText(descriptionArg).c_str(), defaults, disc,
                           &progress, &readProblem);
    } else {
        read = MakeNewDisc(folder, name.c_str(), StoredText(descriptionArg).c_str(), defaults, disc, nullptr,
                           &readProblem);
    }
    if (!read) {
        if (image)
            std::fprintf(stderr, "tembroline-cli: cannot read disc image '%s': %s\n", folder,
                         readProblem.c_str());
        else
            std::fprintf(stderr, "tembroline-cli: cannot read directory '%s': %s\n", folder,
                         std::strerror(errno));
        return 1;
    }
    catalog.AddDisc(disc);
    switch (SaveCatalogLocked(catalog, catalogPath, lock, false, true)) {
        case LockedSaveResult::Saved:
            break;
        case LockedSaveResult::ChangedOnDisk:
        case LockedSaveResult::Busy:
            std::fprintf(
                stderr,
                "tembroline-cli: %s was changed by another program while the folder was read; the disc was "
                "not added\n",
                catalogPath);
            return 1;
        case LockedSaveResult::Failed:
            std::fprintf(stderr, "tembroline-cli: cannot write catalog %s\n", catalog.Problem().c_str());
            return 1;
    }
    lock.Keep();
    return 0;
}

const CliCommandRegistration kScan({"scan", kUsage, RunScan});

}  // namespace
