// Arbitrary bytes as the settings file: every read of the label defaults and
// the sheet keys must stay inside its buffers and yield terminated texts.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/profile.h"
#include "label/label_defaults.h"
#include "settings/settings_file.h"

namespace {

struct Workspace {
    Workspace() {
        char pattern[] = "/tmp/fuzz-profile-XXXXXX";
        dir = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        std::string folder = dir + "/tembroline";
        mkdir(folder.c_str(), 0755);
        path = folder + "/" + kSettingsFileName;
    }
    std::string dir, path;
};

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

template <size_t N>
void CheckText(const char (&text)[N], const char* what) {
    Check(std::memchr(text, 0, N) != nullptr, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Workspace workspace;
    FILE* f = std::fopen(workspace.path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    LabelDefaults defaults;
    defaults.Load();
    for (const STPrintDefault* format : {&defaults.InlayFormat, &defaults.BookletFormat}) {
        CheckText(format->Titel, "Titel");
        CheckText(format->Schriftgrad, "Schriftgrad");
        CheckText(format->Spalten, "Spalten");
        CheckText(format->Dateien, "Dateien");
        CheckText(format->Tiefe, "Tiefe");
        Check(format->Linien == 0 || format->Linien == 1, "Linien");
        Check(format->Loaded == 1, "Loaded");
    }
    for (const STFonts* fonts : {&defaults.InlayFonts, &defaults.BookletFonts}) {
        for (const FontSpec& font : fonts->Fonts) CheckText(font.LogFont.lfFaceName, "lfFaceName");
    }

    // The sheet keys are decimal texts read the same way.
    const char* const keys[] = {"BookletWidth", "InlayWidth", "Offset1X", "PrintFrame"};
    for (const char* key : keys) {
        char value[32];
        size_t n = ReadProfileString("ZINDO", key, "0", value, sizeof value, kSettingsFileName);
        Check(n < sizeof value && std::strlen(value) == n, "sheet key");
    }
    return 0;
}
