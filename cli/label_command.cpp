#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/cli_command.h"
#include "cli/cli_text.h"
#include "cli/executable_folder.h"
#include "cli/label_usage.h"

// The label command draws with Qt. Qt lives in a module next to the
// executable that is loaded only for this command, so every other command
// starts without loading Qt's libraries.

namespace {

constexpr const char* kModuleName = "libtembroline_label_pdf.so";

// Beside the executable in the build tree; installed, in the program's own
// folder below the library folder.
std::string ModulePath() {
    const std::string folder = ExecutableFolder();
    std::string beside = folder + "/" + kModuleName;
#ifdef TEMBROLINE_INSTALLED_MODULE_DIR
    if (access(beside.c_str(), F_OK) != 0) {
        std::string installed = folder + "/../" TEMBROLINE_INSTALLED_MODULE_DIR "/" + kModuleName;
        if (access(installed.c_str(), F_OK) == 0) return installed;
    }
#endif
    return beside;
}

int RunLabel(int argc, char** argv) {
    const std::string module = ModulePath();
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, CliText::tr("tembroline-cli label: cannot load the PDF output module: %s\n"),
                     dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "TembrolineRunLabel"));
    if (!entry) {
        std::fprintf(stderr, CliText::tr("tembroline-cli label: %s has no label command\n"), module.c_str());
        return 1;
    }
    // The module stays loaded until the process ends: Qt cleans up at exit.
    return entry(argc, argv);
}

const CliCommandRegistration kLabel({"label", kLabelUsage, RunLabel});

}  // namespace
