#include "resources/version_table.h"

#include <cassert>
#include <cstring>

#include "resources/string_table.h"

namespace {

struct VersionValue {
    const char* path;
    const char* value;
};

#define TEMBROLINE_STRING_INFO "\\StringFileInfo\\040904E4\\"

const VersionValue kVersionValues[] = {
    {TEMBROLINE_STRING_INFO "ProductName", "Tembroline"},
    {TEMBROLINE_STRING_INFO "ProductVersion", "1.2"},
    {TEMBROLINE_STRING_INFO "FileVersion", "1.2"},
    {TEMBROLINE_STRING_INFO "FileRevision", "0.03e"},
    {TEMBROLINE_STRING_INFO "Programmierung", "Written by the Tembroline developers"},
    {TEMBROLINE_STRING_INFO "LegalCopyright",
     "Copyright \xC2\xA9 the Tembroline developers. All rights reserved."},
    {TEMBROLINE_STRING_INFO "FileDescription", "Disc catalogues and CD jewel-case labels"},
};

std::string Key(const char* name) {
    return std::string(TEMBROLINE_STRING_INFO) + name;
}

}  // namespace

const char* QueryVersionValue(const char* queryPath) {
    if (!queryPath) return nullptr;
    for (const VersionValue& entry : kVersionValues)
        if (std::strcmp(entry.path, queryPath) == 0) return entry.value;
    return nullptr;
}

void AppendVersionValue(std::string* pstrDest, const char* kpstrSourceDesc, const VersionLookup& lookup) {
    assert(pstrDest && "pstrDest");
    assert(kpstrSourceDesc && "kpstrSourceDesc");
    if (!pstrDest || !kpstrSourceDesc || !lookup) return;
    const char* value = lookup(kpstrSourceDesc);
    if (value && *value) pstrDest->append(value);
}

std::string VersionBoxCaption(const VersionLookup& lookup) {
    std::string caption = ResourceString(StringId::InfoAbout);
    AppendVersionValue(&caption, Key("ProductName").c_str(), lookup);
    return caption;
}

std::string VersionBoxText(const VersionLookup& lookup) {
    std::string text;
    AppendVersionValue(&text, Key("ProductName").c_str(), lookup);
    text += " ";
    AppendVersionValue(&text, Key("ProductVersion").c_str(), lookup);
    text += "\n\nVersion ";
    AppendVersionValue(&text, Key("FileVersion").c_str(), lookup);
    text += "-";
    AppendVersionValue(&text, Key("FileRevision").c_str(), lookup);
    text += "\n\n\n";
    AppendVersionValue(&text, Key("Programmierung").c_str(), lookup);
    text += "\n\n";
    AppendVersionValue(&text, Key("LegalCopyright").c_str(), lookup);
    return text;
}
