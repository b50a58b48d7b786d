#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

class EntryList;

// The tree of a disc image or an archive as its reader finds it, in any
// order, written out as the scanner writes a folder: per folder its
// subfolders (each followed by its subtree), then its files, both in
// ascending order. It refuses what no sound image holds: names that are
// empty, "." or "..", or hold a slash or a control character, folders nested
// deeper than the limit, more entries than the limit, files larger than the
// limit, names longer in all than the limit, a file and a folder at one
// path. After a refusal Problem() says why and the tree is not to be written.
class ImageTree {
public:
    struct Limits {
        size_t MaxEntries = 10'000'000;
        int MaxDepth = 1024;
        uint64_t MaxFileSize = UINT64_MAX;
        size_t MaxNameBytes = SIZE_MAX;  // all names together
    };

    static constexpr int32_t kRoot = 0;
    static constexpr int32_t kRefused = -1;

    explicit ImageTree(const Limits& limits);

    // Adds an entry named name (UTF-8) to folder parent; a folder that is
    // there already is returned as it is, a second file of that name is left
    // out. Returns the entry's node, or kRefused.
    int32_t AddChild(int32_t parent, std::string_view name, bool isDirectory, uint64_t size, time_t modified,
                     mode_t mode);
    // The same by a '/'-separated path from the root ("a/b/c", a leading
    // "./" or "/" and doubled slashes ignored); missing folders on the way
    // are made with the entry's time.
    int32_t AddPath(std::string_view path, bool isDirectory, uint64_t size, time_t modified, mode_t mode);
    // The size recorded for the file at path (hard links name their target);
    // false when there is no file there.
    bool FileSizeAt(std::string_view path, uint64_t& size) const;

    // Appends the records of everything below the root; depth goes into the
    // records of the root's own entries.
    void Write(EntryList& out, int depth) const;

    size_t Count() const { return nodes_.size() - 1; }
    bool Refused() const { return !problem_.empty(); }
    const std::string& Problem() const { return problem_; }

private:
    struct Node {
        size_t name;  // offset in names_, NUL-terminated
        uint64_t size;
        time_t modified;
        mode_t mode;
        int32_t depth;
        int32_t parent;
        int32_t firstChild = -1;
        int32_t lastChild = -1;
        int32_t nextSibling = -1;
        bool isDirectory;
    };

    int32_t Refuse(const char* why);
    int32_t Find(int32_t parent, std::string_view name) const;
    const char* NameOf(const Node& node) const { return names_.data() + node.name; }
    static size_t Hash(int32_t parent, std::string_view name);
    void Index(int32_t node);
    void WriteFolder(EntryList& out, int32_t folder, int depth) const;

    Limits limits_;
    std::vector<Node> nodes_;
    std::string names_;
    // Nodes by parent and name, open addressing (-1 free): a few bytes an
    // entry, where a map of keys took a copy of each name.
    std::vector<int32_t> slots_;
    std::string problem_;
};
