// Arbitrary bytes as the settings file: every read of the label defaults and
// the sheet keys must stay inside its buffers and yield terminated texts.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "label/label_defaults.h"
#include "label/sheet_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_store.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/unit/temp_dir.h"

namespace {

struct Workspace {
    Workspace() {
        setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
        std::string folder = dir.path() + "/tembroline";
        mkdir(folder.c_str(), 0755);
        path = folder + "/" + kSettingsFileName;
    }
    TempDir dir;
    std::string path;
};

template <size_t N>
void CheckText(const char (&text)[N], const char* what) {
    FuzzCheck(std::memchr(text, 0, N) != nullptr, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Workspace workspace;
    FILE* f = std::fopen(workspace.path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    SettingsStore store(workspace.path);
    // A file without settings text is refused and read as the defaults.
    FuzzCheck(store.Load() || store.WaitsForConsentToReplace(), "a regular file is read");
    const LabelDefaults defaults = store.Defaults();
    for (const STPrintDefault* format : {&defaults.InlayFormat, &defaults.BookletFormat}) {
        CheckText(format->Titel, "Titel");
        CheckText(format->Schriftgrad, "Schriftgrad");
        CheckText(format->Spalten, "Spalten");
        CheckText(format->Dateien, "Dateien");
        CheckText(format->Tiefe, "Tiefe");
        FuzzCheck(format->Linien == 0 || format->Linien == 1, "Linien");
        FuzzCheck(format->Loaded == 1, "Loaded");
    }
    for (const STFonts* fonts : {&defaults.InlayFonts, &defaults.BookletFonts}) {
        for (const FontSpec& font : fonts->Fonts) CheckText(font.LogFont.lfFaceName, "lfFaceName");
    }

    const SheetSettings sheet = store.Sheet();
    for (int i = 0; i < SheetSettings::kTextCount; ++i)
        FuzzCheck(std::memchr(sheet.Text(SheetSettings::FieldAt(i)), 0, SheetSettings::kTextSize) != nullptr,
                  "sheet text");
    FuzzCheck(sheet.PrintFrame == 0 || sheet.PrintFrame == 1, "PrintFrame");
    return 0;
}
