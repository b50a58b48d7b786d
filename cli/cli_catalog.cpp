#include "cli/cli_catalog.h"

#include <cstdio>

#include "catalog/datentraeger_list.h"
#include "cli/cli_text.h"
#include "platform/encoding.h"
#include "platform/utf8_text.h"
#include "settings/settings_store.h"

bool LoadCatalogFile(const std::string& path, TDatentraegerList& catalog, const LabelDefaults& defaults) {
    if (catalog.Load(path, defaults) == 0) {
        if (catalog.LacksFontData())
            std::fprintf(stderr, "%s %s\n", TDatentraegerList::NoFontDataCaption(),
                         TDatentraegerList::NoFontDataText());
        return true;
    }
    std::fprintf(stderr, CliText::tr("tembroline-cli: cannot read catalog %s\n"), catalog.Problem().c_str());
    return false;
}

void LoadSettingsFile(SettingsStore& store) {
    if (!store.Load())
        std::fprintf(stderr, CliText::tr("tembroline-cli: cannot read settings %s; using the defaults\n"),
                     store.Problem().c_str());
}

std::string StoredText(const char* utf8) {
    std::string text = TextOfName(utf8 ? utf8 : "");
    ReplaceRecordBreakers(text);
    return text;
}

std::string StoredDiscName(const char* utf8) {
    std::string name = StoredText(utf8);
    Utf8CutToChars(name, DiscTexts::kWidth[DiscTexts::Name]);
    return name;
}

void PrintMessage(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}
