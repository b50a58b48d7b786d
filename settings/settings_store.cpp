#include "settings/settings_store.h"

#include "platform/encoding.h"
#include "platform/winstr.h"
#include "settings/settings_file.h"

namespace {

const char kSheetSection[] = "ZINDO";
const char kRememberedSection[] = "TembrolineWindows";
const size_t kRememberedBuffer = 1024;
const size_t kFlagBuffer = 31;
const size_t kFontValueBuffer = 101;

struct SheetFlag {
    const char* key;
    const char* defaultValue;
    int32_t SheetSettings::*field;
};
const SheetFlag kFlags[] = {{"PrintFrame", "0", &SheetSettings::PrintFrame},
                            {"BookletTwoPages", "1", &SheetSettings::BookletTwoPages}};

}  // namespace

SettingsStore::SettingsStore() : SettingsStore(ProfilePath(kSettingsFileName)) {}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {}

bool SettingsStore::Load() {
    const bool ok = profile_.Load(path_);
    problem_ = profile_.Problem();
    return ok;
}

SheetSettings SettingsStore::Sheet() const {
    SheetSettings sheet;
    const SheetSettings defaults;
    for (int i = 0; i < SheetSettings::kTextCount; ++i) {
        const SheetField field = SheetSettings::FieldAt(i);
        profile_.GetString(kSheetSection, SheetSettings::Key(field), defaults.Text(field), sheet.Text(field),
                           SheetSettings::kTextSize);
        for (char* p = sheet.Text(field); *p; ++p)
            if (*p == ',') *p = '.';
    }
    for (const SheetFlag& flag : kFlags) {
        char text[kFlagBuffer];
        profile_.GetString(kSheetSection, flag.key, flag.defaultValue, text, sizeof text);
        sheet.*flag.field = ParseDecimal(text) == 1 ? 1 : 0;
    }
    return sheet;
}

void SettingsStore::ReadFormat(const char* section, STPrintDefault& format) const {
    for (int key = 0; key < STPrintDefault::kKeyCount; ++key) {
        char value[sizeof PrintFormat::Titel];
        profile_.GetString(section, STPrintDefault::KeyName(key), STPrintDefault::KeyDefault(key), value,
                           STPrintDefault::KeyBuffer(key));
        format.SetValue(key, value);
    }
}

void SettingsStore::ReadFonts(const char* base, STFonts& fonts) const {
    for (int e = 0; e < FontElementCount; ++e) {
        const std::string section = std::string(base) + FontSectionSuffix(e);
        for (int key = 0; key < FontKeys::kCount; ++key) {
            char value[kFontValueBuffer];
            profile_.GetString(section.c_str(), FontKeys::Name(key), FontKeys::Default(key), value,
                               sizeof value);
            FontKeys::SetValue(fonts.Fonts[e], key, value);
        }
    }
}

LabelDefaults SettingsStore::Defaults() const {
    LabelDefaults defaults;
    for (LabelKind kind : {LabelKind::Inlay, LabelKind::Booklet}) {
        ReadFormat(KindBaseName(kind), defaults.Format(kind));
        ReadFonts(KindBaseName(kind), defaults.Fonts(kind));
    }
    defaults.MarkLoaded();
    return defaults;
}

bool SettingsStore::PrepareSave() {
    // Another program (or another run) may have written the file meanwhile.
    if (IdentityOf(path_) != profile_.Identity() && !profile_.Load(path_)) {
        problem_ = profile_.Problem();
        return false;
    }
    if (profile_.Unreadable()) {
        problem_ = profile_.Problem();
        return false;
    }
    return true;
}

bool SettingsStore::Commit() {
    const bool ok = profile_.Save(path_);
    problem_ = profile_.Problem();
    return ok;
}

std::string SettingsStore::Remembered(const char* key) const {
    auto pending = remembered_.find(key);
    if (pending != remembered_.end()) return pending->second;
    char value[kRememberedBuffer];
    profile_.GetString(kRememberedSection, key, "", value, sizeof value);
    return value;
}

void SettingsStore::Remember(const char* key, const std::string& value) {
    if (Remembered(key) != value) remembered_[key] = value;
}

bool SettingsStore::SaveRemembered() {
    // A file read as unusable was reported when it was read and is kept.
    if (remembered_.empty() || profile_.Unreadable() || profile_.NotText()) return true;
    if (!PrepareSave()) return false;
    for (const auto& [key, value] : remembered_)
        profile_.SetString(kRememberedSection, key.c_str(), value.c_str());
    if (!Commit()) return false;
    remembered_.clear();
    return true;
}

bool SettingsStore::SaveSheet(const SheetSettings& sheet) {
    if (!PrepareSave()) return false;
    for (int i = 0; i < SheetSettings::kTextCount; ++i) {
        const SheetField field = SheetSettings::FieldAt(i);
        profile_.SetString(kSheetSection, SheetSettings::Key(field), sheet.Text(field));
    }
    for (const SheetFlag& flag : kFlags)
        profile_.SetString(kSheetSection, flag.key, sheet.*flag.field == 1 ? "1" : "0");
    return Commit();
}

bool SettingsStore::SaveLabelDefaults(LabelKind kind, const STPrintDefault& format, const STFonts& fonts,
                                      const SystemColors& colors) {
    if (!PrepareSave()) return false;
    const char* base = KindBaseName(kind);
    for (int key = 0; key < STPrintDefault::kKeyCount; ++key)
        profile_.SetString(base, STPrintDefault::KeyName(key), format.ValueText(key).c_str());
    for (int e = 0; e < FontElementCount; ++e) {
        const std::string section = std::string(base) + FontSectionSuffix(e);
        profile_.SetString(section.c_str(), FontKeys::kValidKey, "1");
        for (int key = 0; key < FontKeys::kCount; ++key) {
            std::string value = FontKeys::ProfileValueText(fonts.Fonts[e], key, colors);
            ReplaceRecordBreakers(value);
            profile_.SetString(section.c_str(), FontKeys::Name(key), value.c_str());
        }
    }
    return Commit();
}
