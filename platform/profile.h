#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/regular_file.h"

// Private-profile text files: "[section]" headers followed by "key=value"
// lines, stored in CP1252 (values in the form of platform/stored_text.h, UTF-8
// in memory). Section and key names compare without case (ASCII
// letters folded); the first section of a name and its first key of a name
// count. A missing file, section or key yields the default.
//
// A Profile reads its file once into memory, keeping every line as it was
// (comments, order, blank lines); changes update a key's line in place or add
// it after the last line of its section (a new section goes at the end), and
// Save writes the whole text back in one atomic replace. Lookups and changes
// cost no more than the length of the names involved.
class Profile {
public:
    // Reads path whole (a missing file is an empty profile). False when the
    // file exists but is no regular file, cannot be read, is larger than a
    // settings file ever is (4 MB), or holds no text (UTF-16, NUL bytes): the
    // profile is then empty, Problem() says why, and Save refuses to write
    // over that file.
    bool Load(const std::string& path);
    const std::string& Problem() const { return problem_; }
    bool Unreadable() const { return unreadable_; }
    // The file was read but holds no settings text; the user may agree to
    // replace it, after which Save writes over it.
    bool NotText() const { return notText_; }
    void AgreeToReplace();
    // The file as it was when loaded or last saved.
    const FileIdentity& Identity() const { return identity_; }

    // Copies the value (or the default) into buffer, cut to size - 1
    // characters, and returns the number of characters copied.
    size_t GetString(const char* section, const char* key, const char* defaultValue, char* buffer,
                     size_t size) const;
    // Sets key=value in section; a CR or LF in the value is stored as '?'.
    void SetString(const char* section, const char* key, const char* value);

    // The whole profile as its file holds it, CR LF line ends.
    std::string Text() const;
    // Writes Text() to path, making its folders; false with Problem() set when
    // it could not be written (the old file is then unchanged).
    bool Save(const std::string& path);

private:
    // Folded names by a 64-bit hash of them; a hit is checked against the name
    // itself. Nodes without the names keep a profile of many short lines small.
    using NameIndex = std::unordered_multimap<uint64_t, uint32_t>;
    struct Section {
        std::string header;               // the header line; empty for the lines before any
        std::vector<std::string> lines;   // the lines after the header
        std::unique_ptr<NameIndex> keys;  // folded key -> its first line; none without keys
        size_t lastUsed = 0;              // lines before this one end the section's content; blanks follow
    };
    void AddLine(Section& section, std::string line);
    // The section or key line of a folded name, or -1.
    long FindSectionIndex(const std::string& folded) const;
    static long FindKeyLine(const Section& section, const std::string& folded);
    const Section* FindSection(const char* name) const;

    std::vector<Section> sections_;
    NameIndex sectionIndex_;  // folded name -> first section
    std::string problem_;
    bool unreadable_ = false;
    bool notText_ = false;
    FileIdentity identity_;
};

// The file a bare profile name (such as "ZINDO.INI") stands for:
// $XDG_CONFIG_HOME/tembroline/NAME, or ~/.config/tembroline/NAME. A name with a
// '/' is taken as a path.
std::string ProfilePath(const char* name);

// One-off access to one key of a profile file, each reading (and writing) the
// whole file: for tools and tests. Programs keep a Profile.
size_t ReadProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                         size_t size, const char* file);
bool WriteProfileString(const char* section, const char* key, const char* value, const char* file);
