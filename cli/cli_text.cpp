#include "cli/cli_text.h"

#include <string>
#include <vector>

#include "cli/executable_folder.h"
#include "platform/text_catalog.h"

namespace {

// The first language asked for that has a catalogue, beside the program in
// the build tree or below the installed share folder.
TextCatalog LoadCatalog() {
    TextCatalog catalog;
    const std::string folder = ExecutableFolder();
    std::vector<std::string> folders = {folder + "/translations"};
#ifdef TEMBROLINE_INSTALLED_TRANSLATIONS_DIR
    folders.push_back(folder + "/../" TEMBROLINE_INSTALLED_TRANSLATIONS_DIR);
#endif
    for (const std::string& language : MessageLanguages()) {
        for (std::string path : folders) {
            path.append("/tembroline_").append(language).append(".po");
            if (catalog.Load(path)) return catalog;
        }
    }
    return catalog;
}

}  // namespace

const char* CliText::tr(const char* source) {
    static const TextCatalog catalog = LoadCatalog();
    return catalog.Translate("CliText", source);
}
