#include "label/st_print_default.h"

#include <cassert>
#include <cstddef>

#include "catalog/catalog_line_writer.h"
#include "platform/atomic_file.h"
#include "platform/profile.h"
#include "platform/winstr.h"
#include "settings/settings_file.h"

namespace {

// The seven text keys in their order in the settings file and the catalogue block.
struct TextKey {
    const char* key;
    size_t size;
    const char* defaultValue;
    size_t blockLimit;  // value line limit inside a catalogue block
};

const size_t kBlockLineLimit = 259;
const size_t kLinienBuffer = 11;

const TextKey kTextKeys[] = {
    {"Titel", 201, "", 200},
    {"Titel2", 201, "", 200},
    {"Fusszeile", 201, "", 200},
    {"Schriftgrad", 4, "8", kBlockLineLimit},
    {"Spalten", 3, "3", kBlockLineLimit},
    {"Dateien", 31, "", 30},
    {"Tiefe", 3, "3", kBlockLineLimit},
};
const int kTextKeyCount = sizeof kTextKeys / sizeof kTextKeys[0];

char* Field(PrintFormat& f, int k) {
    char* fields[] = {f.Titel, f.Titel2, f.Fusszeile, f.Schriftgrad, f.Spalten, f.Dateien, f.Tiefe};
    return fields[k];
}
const char* Field(const PrintFormat& f, int k) {
    return Field(const_cast<PrintFormat&>(f), k);
}

const char* LinienText(const PrintFormat& f) {
    return f.Linien == 1 ? "1" : "0";
}
int32_t LinienValue(const char* text) {
    return ParseDecimal(text) == 1 ? 1 : 0;
}

}  // namespace

void STPrintDefault::LoadDefaults(const char* section) {
    for (int k = 0; k < kTextKeyCount; ++k) {
        const TextKey& key = kTextKeys[k];
        ReadProfileString(section, key.key, key.defaultValue, Field(*this, k), key.size, kSettingsFileName);
    }
    char linien[kLinienBuffer];
    ReadProfileString(section, "Linien", "0", linien, sizeof linien, kSettingsFileName);
    Linien = LinienValue(linien);
    Loaded = 1;
}

bool STPrintDefault::SaveDefaults(const char* section) const {
    bool ok = true;
    for (int k = 0; k < kTextKeyCount; ++k)
        ok = WriteProfileString(section, kTextKeys[k].key, Field(*this, k), kSettingsFileName) && ok;
    return WriteProfileString(section, "Linien", LinienText(*this), kSettingsFileName) && ok;
}

void STPrintDefault::AppendSectionName(std::string& text) const {
    assert(Kind == 1 || Kind == 2);
    text += Kind == 1 ? "INLAY_FORMAT_" : "BOOKLET_FORMAT_";
}

BlockRead STPrintDefault::ReadBlock(CatalogLineReader& reader) {
    if (!reader.ReadLine(kBlockLineLimit)) return BlockRead::Truncated;
    for (int k = 0; k < kTextKeyCount; ++k) {
        const char* value = nullptr;
        if (!reader.ReadLine(kBlockLineLimit) || !(value = reader.ReadLine(kTextKeys[k].blockLimit))) {
            return BlockRead::Truncated;
        }
        CopyCut(Field(*this, k), kTextKeys[k].size, value);
    }
    const char* value = nullptr;
    if (!reader.ReadLine(kBlockLineLimit) || !(value = reader.ReadLine(kBlockLineLimit))) {
        return BlockRead::Truncated;
    }
    Linien = LinienValue(value);
    return BlockRead::Ok;
}

bool STPrintDefault::WriteBlock(AtomicFileWriter& out, const std::string& sectionName) const {
    bool ok = WriteCatalogLine(out, sectionName.c_str());
    for (int k = 0; k < kTextKeyCount && ok; ++k) {
        ok = out.WriteLine(kTextKeys[k].key) && WriteCatalogLine(out, Field(*this, k));
    }
    return ok && out.WriteLine("Linien") && out.WriteLine(LinienText(*this));
}
