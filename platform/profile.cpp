#include "platform/profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/winstr.h"

namespace {

struct ProfileText {
    std::vector<std::string> lines;
    // The file is there but could not be read: reads give the defaults, and a
    // write must not replace the file with only the one key.
    bool unreadable = false;
    // Identity of the file the lines were read from, so a changed file is read again.
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {0, 0};
};

std::map<std::string, ProfileText>& Cache() {
    static std::map<std::string, ProfileText> cache;
    return cache;
}

bool SameFile(const ProfileText& text, const struct stat& st) {
    return text.exists && text.device == st.st_dev && text.inode == st.st_ino && text.size == st.st_size &&
           text.modified.tv_sec == st.st_mtim.tv_sec && text.modified.tv_nsec == st.st_mtim.tv_nsec;
}

const ProfileText& Load(const std::string& path) {
    ProfileText& text = Cache()[path];
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        text = ProfileText{};
        return text;
    }
    if (SameFile(text, st)) return text;
    text = ProfileText{};
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        text.unreadable = true;
        return text;
    }
    std::string content;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) content.append(chunk, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        text.unreadable = true;
        return text;
    }
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        size_t stop = end;
        if (stop > start && content[stop - 1] == '\r') --stop;
        text.lines.emplace_back(content, start, stop - start);
        start = end + 1;
    }
    text.exists = true;
    text.device = st.st_dev;
    text.inode = st.st_ino;
    text.size = st.st_size;
    text.modified = st.st_mtim;
    return text;
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// The section name of a header line, or false when the line is no header.
bool SectionOf(const std::string& line, std::string& name) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

// Splits a key line; false for comments and lines without '='.
bool KeyOf(const std::string& line, std::string& key, std::string& value) {
    if (!line.empty() && line[0] == ';') return false;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return true;
}

bool EqualNoCase(const std::string& a, const char* b) {
    return CompareNoCaseAscii(a.c_str(), b) == 0;
}

bool MakeParentFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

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
    const ProfileText& text = Load(ProfilePath(file));
    const char* result = defaultValue ? defaultValue : "";
    std::string found;
    bool inSection = false;
    for (const std::string& line : text.lines) {
        std::string name, k, v;
        if (SectionOf(line, name)) {
            if (inSection) break;
            inSection = EqualNoCase(name, section);
        } else if (inSection && KeyOf(line, k, v) && EqualNoCase(k, key)) {
            found = v;
            result = found.c_str();
            break;
        }
    }
    CopyCut(buffer, size, result);
    return size ? std::strlen(buffer) : 0;
}

bool WriteProfileString(const char* section, const char* key, const char* value, const char* file) {
    std::string path = ProfilePath(file);
    const ProfileText& current = Load(path);
    if (current.unreadable) return false;
    std::vector<std::string> lines = current.lines;
    std::string entry = std::string(key) + "=" + (value ? value : "");
    // A line break inside a value would start a new key or section on the next read.
    for (char& c : entry)
        if (c == '\r' || c == '\n') c = '?';
    bool inSection = false, done = false;
    size_t lastOfSection = 0;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name, k, v;
        if (SectionOf(lines[i], name)) {
            if (inSection) break;
            inSection = EqualNoCase(name, section);
            lastOfSection = i;
        } else if (inSection) {
            if (KeyOf(lines[i], k, v) && EqualNoCase(k, key)) {
                lines[i] = entry;
                done = true;
            } else if (!Trim(lines[i]).empty()) {
                lastOfSection = i;
            }
        }
    }
    if (!done) {
        if (inSection) {
            lines.insert(lines.begin() + static_cast<long>(lastOfSection) + 1, entry);
        } else {
            if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
            lines.push_back(std::string("[") + section + "]");
            lines.push_back(entry);
        }
    }
    std::string content;
    for (const std::string& line : lines) content += line + "\r\n";
    if (!MakeParentFolders(path)) return false;
    return WriteFileAtomically(path, content.data(), content.size());
}
