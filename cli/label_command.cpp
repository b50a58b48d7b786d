#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/cli_command.h"
#include "cli/label_usage.h"

// The label command draws with Qt. Qt lives in a module next to the
// executable that is loaded only for this command, so every other command
// starts without loading Qt's libraries.

namespace {

constexpr const char* kModuleName = "libtembroline_label_pdf.so";

std::string ExecutableFolder() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    path[n] = 0;
    std::string folder(path);
    size_t slash = folder.rfind('/');
    return slash == std::string::npos ? "." : folder.substr(0, slash);
}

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
        std::fprintf(stderr, "tembroline-cli label: cannot load the PDF output module: %s\n", dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "TembrolineRunLabel"));
    if (!entry) {
        std::fprintf(stderr, "tembroline-cli label: %s has no label command\n", module.c_str());
        return 1;
    }
    // The module stays loaded until the process ends: Qt cleans up at exit.
    return entry(argc, argv);
}

const CliCommandRegistration kLabel({"label", kLabelUsage, RunLabel});

}  // namespace
