#include "cli/cli_catalog.h"

#include <cstdio>

#include "catalog/datentraeger_list.h"
#include "platform/encoding.h"
#include "settings/settings_store.h"

bool LoadCatalogFile(const std::string& path, TDatentraegerList& catalog, const LabelDefaults& defaults) {
    if (catalog.Load(path, defaults) == 0) return true;
    std::fprintf(stderr, "tembroline-cli: cannot read catalog %s\n", catalog.Problem().c_str());
    return false;
}

void LoadSettingsFile(SettingsStore& store) {
    if (!store.Load())
        std::fprintf(stderr, "tembroline-cli: cannot read settings %s; using the defaults\n",
                     store.Problem().c_str());
}

std::string StoredText(const char* utf8) {
    std::string text = Utf8ToCp1252(utf8 ? utf8 : "");
    ReplaceRecordBreakers(text);
    return text;
}

std::string StoredDiscName(const char* utf8) {
    std::string name = StoredText(utf8);
    if (name.size() > DiscTexts::kWidth[DiscTexts::Name]) name.resize(DiscTexts::kWidth[DiscTexts::Name]);
    return name;
}

void PrintMessage(const std::string& cp1252) {
    std::fprintf(stderr, "%s\n", Cp1252ToUtf8(cp1252).c_str());
}
