#pragma once

#include <map>
#include <string>

#include "label/label_defaults.h"
#include "label/label_kind.h"
#include "label/sheet_settings.h"
#include "platform/profile.h"

class SystemColors;

// The settings file ZINDO.INI: read once, the sheet settings and the label
// defaults taken from it, and saved once per command that changes them (one
// atomic replace of the whole file).
class SettingsStore {
public:
    // The settings file of the user (see ProfilePath), or the file at path.
    SettingsStore();
    explicit SettingsStore(std::string path);

    // Reads the file. False when it exists but cannot be read or is no regular
    // file: everything then reads as the defaults, Problem() says why, and the
    // file is never written over.
    bool Load();
    // The file read holds no settings text (UTF-16, binary): a save is refused
    // until the user agreed to replace it.
    bool WaitsForConsentToReplace() const { return profile_.NotText(); }
    void AgreeToReplace() { profile_.AgreeToReplace(); }
    const std::string& Path() const { return path_; }
    // Why the last Load or save failed: "path: reason".
    const std::string& Problem() const { return problem_; }

    // Section "ZINDO": missing keys give the defaults, values are cut to their
    // fields, ',' becomes '.', the flags are 1 only for a value of 1.
    SheetSettings Sheet() const;
    // Both kinds' formats from "INLAY" and "BOOKLET" and fonts from the
    // sections of the same bases, each with Kind set and Loaded = 1.
    LabelDefaults Defaults() const;

    // Each stores what one command changed and saves the file once: the sheet
    // keys after the form setup; a kind's format and four font sections after
    // its properties dialog, the font colours resolved with colors. A file
    // changed on disc since it was read is read again first, so its other
    // sections are kept. False when the file could not be written (it is then
    // unchanged).
    bool SaveSheet(const SheetSettings& sheet);
    bool SaveLabelDefaults(LabelKind kind, const STPrintDefault& format, const STFonts& fonts,
                           const SystemColors& colors);

    // What the windows remember between runs (their sizes, the folders of the
    // choosers), in a section of the program's own that no other key shares.
    // Remember keeps a value for the run; SaveRemembered writes what changed,
    // once (true when nothing had to be written, or the file is one that is
    // never written over).
    std::string Remembered(const char* key) const;
    void Remember(const char* key, const std::string& value);
    bool SaveRemembered();

private:
    bool PrepareSave();
    bool Commit();
    void ReadFormat(const char* section, STPrintDefault& format) const;
    void ReadFonts(const char* base, STFonts& fonts) const;

    std::string path_;
    Profile profile_;
    std::string problem_;
    std::map<std::string, std::string> remembered_;  // not yet written
};
