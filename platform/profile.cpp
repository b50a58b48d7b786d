#include "platform/profile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/atomic_file.h"
#include "platform/file_problem.h"
#include "platform/stored_text.h"
#include "platform/utf8_text.h"
#include "platform/winstr.h"

namespace {

// A settings file larger than this is taken for something else: a real one
// holds a few kilobytes.
const size_t kSizeLimit = size_t(4) << 20;
const char kTooLargeText[] = "larger than 4 MB, too large for a settings file";
const char kUtf16Text[] = "UTF-16 text, not a Windows-1252 settings file";
const char kBinaryText[] = "binary content (NUL bytes), not a settings file";

// Why content cannot be a settings text, or null when it can.
const char* NotTextReason(const std::string& content) {
    if (content.size() >= 2 &&
        ((content[0] == '\xFF' && content[1] == '\xFE') || (content[0] == '\xFE' && content[1] == '\xFF')))
        return kUtf16Text;
    if (content.find('\0') != std::string::npos) return kBinaryText;
    return nullptr;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string& s, size_t begin = 0, size_t end = std::string::npos) {
    if (end > s.size()) end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

bool IsBlankLine(const std::string& line) {
    for (char c : line)
        if (!IsBlank(c)) return false;
    return true;
}

std::string Folded(std::string name) {
    ToUpperAscii(name.data());
    return name;
}

// The section name of a header line, or false when the line is no header.
bool SectionOf(const std::string& line, std::string& name) {
    size_t b = 0;
    while (b < line.size() && IsBlank(line[b])) ++b;
    if (b >= line.size() || line[b] != '[') return false;
    size_t close = line.find(']', b);
    if (close == std::string::npos) return false;
    name = Trim(line, b + 1, close);
    return true;
}

// The key of a key line; false for comments and lines without '='.
bool KeyOf(const std::string& line, std::string& key) {
    if (!line.empty() && line[0] == ';') return false;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(line, 0, eq);
    return true;
}

bool MakeParentFolders(const std::string& path, std::string& problem) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
            problem = FileProblemText(folder, SystemErrorText(errno));
            return false;
        }
    }
    return true;
}

// FNV-1a of a folded name.
uint64_t NameHash(const std::string& folded) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : folded) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

}  // namespace

long Profile::FindSectionIndex(const std::string& folded) const {
    auto [begin, end] = sectionIndex_.equal_range(NameHash(folded));
    for (auto it = begin; it != end; ++it) {
        std::string name;
        if (SectionOf(sections_[it->second].header, name) && Folded(name) == folded) return it->second;
    }
    return -1;
}

long Profile::FindKeyLine(const Section& section, const std::string& folded) {
    if (!section.keys) return -1;
    auto [begin, end] = section.keys->equal_range(NameHash(folded));
    for (auto it = begin; it != end; ++it) {
        std::string key;
        if (KeyOf(section.lines[it->second], key) && Folded(key) == folded) return it->second;
    }
    return -1;
}

void Profile::AddLine(Section& section, std::string line) {
    std::string key;
    if (KeyOf(line, key)) {
        const std::string folded = Folded(key);
        if (FindKeyLine(section, folded) < 0) {
            if (!section.keys) section.keys = std::make_unique<NameIndex>();
            section.keys->emplace(NameHash(folded), static_cast<uint32_t>(section.lines.size()));
        }
    }
    if (!IsBlankLine(line)) section.lastUsed = section.lines.size() + 1;
    section.lines.push_back(std::move(line));
}

bool Profile::Load(const std::string& path) {
    sections_.clear();
    sections_.emplace_back();
    sectionIndex_.clear();
    problem_.clear();
    unreadable_ = false;
    notText_ = false;
    identity_ = FileIdentity{};
    std::string content;
    if (!ReadRegularFile(path, kSizeLimit, content, problem_, &identity_)) {
        struct stat st;
        const bool exists = stat(path.c_str(), &st) == 0;
        if (!exists && errno == ENOENT) {
            // No file yet, not even a dangling link's target: an empty profile.
            problem_.clear();
            return true;
        }
        if (exists && S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > kSizeLimit)
            problem_ = FileProblemText(path, kTooLargeText);
        unreadable_ = true;
        identity_ = IdentityOf(path);
        return false;
    }
    if (const char* reason = NotTextReason(content)) {
        problem_ = FileProblemText(path, reason);
        unreadable_ = true;
        notText_ = true;
        return false;
    }
    // Room for every section at once: no growth slack on top.
    size_t headers = !content.empty() && content[0] == '[';
    for (size_t at = content.find("\n["); at != std::string::npos; at = content.find("\n[", at + 1))
        ++headers;
    sections_.reserve(1 + headers);
    sectionIndex_.reserve(headers);
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        size_t stop = end;
        if (stop > start && content[stop - 1] == '\r') --stop;
        std::string line(content, start, stop - start);
        std::string name;
        if (SectionOf(line, name)) {
            const std::string folded = Folded(name);
            if (FindSectionIndex(folded) < 0)
                sectionIndex_.emplace(NameHash(folded), static_cast<uint32_t>(sections_.size()));
            sections_.emplace_back();
            sections_.back().header = std::move(line);
        } else {
            AddLine(sections_.back(), std::move(line));
        }
        start = end + 1;
    }
    return true;
}

const Profile::Section* Profile::FindSection(const char* name) const {
    const long index = FindSectionIndex(Folded(name));
    return index < 0 ? nullptr : &sections_[static_cast<size_t>(index)];
}

size_t Profile::GetString(const char* section, const char* key, const char* defaultValue, char* buffer,
                          size_t size) const {
    const char* result = defaultValue ? defaultValue : "";
    std::string value;
    if (const Section* s = FindSection(section)) {
        const long found = FindKeyLine(*s, Folded(key));
        if (found >= 0) {
            const std::string& line = s->lines[static_cast<size_t>(found)];
            value = DecodeStoredText(Trim(line, line.find('=') + 1));
            result = value.c_str();
        }
    }
    Utf8CopyCut(buffer, size, result);
    return size ? std::strlen(buffer) : 0;
}

void Profile::SetString(const char* section, const char* key, const char* value) {
    if (sections_.empty()) sections_.emplace_back();
    std::string entry = std::string(key) + "=" + EncodeStoredText(value ? value : "");
    // A line break inside a value would start a new key or section on the next read.
    for (char& c : entry)
        if (c == '\r' || c == '\n') c = '?';
    const std::string folded = Folded(key);
    const long index = FindSectionIndex(Folded(section));
    if (index < 0) {
        // A new section at the end, after a blank line.
        Section& last = sections_.back();
        const bool endsBlank = last.lines.empty() ? last.header.empty() || IsBlankLine(last.header)
                                                  : IsBlankLine(last.lines.back());
        if (!endsBlank) last.lines.emplace_back();
        sectionIndex_.emplace(NameHash(Folded(section)), static_cast<uint32_t>(sections_.size()));
        sections_.emplace_back();
        sections_.back().header = std::string("[") + section + "]";
        AddLine(sections_.back(), entry);
        return;
    }
    Section& s = sections_[static_cast<size_t>(index)];
    const long found = FindKeyLine(s, folded);
    if (found >= 0) {
        s.lines[static_cast<size_t>(found)] = entry;
        return;
    }
    // After the section's last line that is not blank; only blanks move.
    s.lines.insert(s.lines.begin() + static_cast<long>(s.lastUsed), entry);
    if (!s.keys) s.keys = std::make_unique<NameIndex>();
    s.keys->emplace(NameHash(folded), static_cast<uint32_t>(s.lastUsed));
    ++s.lastUsed;
}

std::string Profile::Text() const {
    size_t size = 0;
    for (const Section& s : sections_) {
        size += s.header.size() + 2;
        for (const std::string& line : s.lines) size += line.size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (const Section& s : sections_) {
        if (!s.header.empty() || &s != &sections_.front()) text.append(s.header).append("\r\n");
        for (const std::string& line : s.lines) text.append(line).append("\r\n");
    }
    return text;
}

bool Profile::Save(const std::string& path) {
    if (unreadable_ && IdentityOf(path) == identity_) {
        // Never replace a file whose content was not read.
        return false;
    }
    if (!MakeParentFolders(path, problem_)) return false;
    const std::string text = Text();
    if (!WriteFileAtomically(path, text.data(), text.size(), &problem_)) return false;
    problem_.clear();
    unreadable_ = false;
    identity_ = IdentityOf(path);
    return true;
}

void Profile::AgreeToReplace() {
    if (!notText_) return;
    notText_ = false;
    unreadable_ = false;
}

std::string ProfilePath(const char* name) {
    if (std::strchr(name, '/')) return name;
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.config";
    }
    return base + "/tembroline/" + name;
}

size_t ReadProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                         size_t size, const char* file) {
    Profile profile;
    profile.Load(ProfilePath(file));
    return profile.GetString(section, key, defaultValue, buffer, size);
}

bool WriteProfileString(const char* section, const char* key, const char* value, const char* file) {
    const std::string path = ProfilePath(file);
    Profile profile;
    if (!profile.Load(path)) return false;
    profile.SetString(section, key, value);
    return profile.Save(path);
}
