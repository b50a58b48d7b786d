#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// Translated interface texts for code that links no Qt: a gettext PO file that
// the build makes with lconvert from the same .ts catalogues Qt reads, keyed
// by context and source text as Qt keys them.
class TextCatalog {
public:
    // Reads path; false when it cannot be read (the catalogue stays empty).
    bool Load(const std::string& path);
    // The translation of source (UTF-8) in context, else source itself.
    const char* Translate(const char* context, const char* source) const;
    bool Empty() const { return messages_.empty(); }

private:
    std::unordered_map<std::string, std::string> messages_;
};

// The languages wanted for messages as gettext reads the environment: none in
// the C or POSIX locale, else LANGUAGE's list or the locale of LC_ALL,
// LC_MESSAGES or LANG, each followed by its language alone ("de_DE", "de").
std::vector<std::string> MessageLanguages();
