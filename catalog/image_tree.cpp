#include "catalog/image_tree.h"

#include <algorithm>
#include <charconv>

#include "catalog/entry_list.h"
#include "catalog/entry_record.h"
#include "platform/dir_list.h"
#include "platform/dos_attributes.h"
#include "platform/winstr.h"

namespace {

bool HasControlCharacter(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

LocalFileTime ToLocal(time_t t) {
    LocalFileTime out;
    LocalFileTimeOf(t, out);
    return out;
}

}  // namespace

ImageTree::ImageTree(const Limits& limits) : limits_(limits) {
    Node root{};
    root.isDirectory = true;
    root.depth = 0;
    names_.push_back(0);
    nodes_.push_back(root);
}

int32_t ImageTree::Refuse(const char* why) {
    if (problem_.empty()) problem_ = why;
    return kRefused;
}

size_t ImageTree::Hash(int32_t parent, std::string_view name) {
    uint64_t hash = 14695981039346656037ull ^ static_cast<uint32_t>(parent);
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<size_t>(hash ^ hash >> 29);
}

int32_t ImageTree::Find(int32_t parent, std::string_view name) const {
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(parent, name) & mask; slots_[i] >= 0; i = (i + 1) & mask) {
        const Node& node = nodes_[slots_[i]];
        if (node.parent == parent && std::string_view(NameOf(node)) == name) return slots_[i];
    }
    return -1;
}

void ImageTree::Index(int32_t node) {
    // At most half full, so that a search ends soon at a free slot.
    if (2 * nodes_.size() > slots_.size()) {
        slots_.assign(std::max<size_t>(64, slots_.size() * 2), -1);
        for (int32_t n = 1; n < static_cast<int32_t>(nodes_.size()); ++n)
            if (n != node) Index(n);
    }
    const size_t mask = slots_.size() - 1;
    size_t i = Hash(nodes_[node].parent, NameOf(nodes_[node])) & mask;
    while (slots_[i] >= 0) i = (i + 1) & mask;
    slots_[i] = node;
}

int32_t ImageTree::AddChild(int32_t parent, std::string_view name, bool isDirectory, uint64_t size,
                            time_t modified, mode_t mode) {
    if (Refused()) return kRefused;
    if (parent < 0 || static_cast<size_t>(parent) >= nodes_.size() || !nodes_[parent].isDirectory)
        return Refuse("a file holds other entries");
    if (name.empty() || name == "." || name == "..") return Refuse("an entry has no valid name");
    if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return Refuse("a name holds a slash");
    if (HasControlCharacter(name)) return Refuse("a name holds a control character");
    const int32_t found = Find(parent, name);
    if (found >= 0) {
        if (nodes_[found].isDirectory != isDirectory) return Refuse("a file and a folder have one name");
        return found;
    }
    if (nodes_[parent].depth + 1 > limits_.MaxDepth) return Refuse("its folders are nested too deep");
    if (Count() >= limits_.MaxEntries) return Refuse("it holds too many entries");
    if (!isDirectory && size > limits_.MaxFileSize) return Refuse("a file is larger than the image");
    if (names_.size() + name.size() > limits_.MaxNameBytes) return Refuse("its names are too long in all");
    Node node{};
    node.name = names_.size();
    names_.append(name);
    names_.push_back(0);
    node.size = isDirectory ? 0 : size;
    node.modified = modified;
    node.mode = mode;
    node.depth = nodes_[parent].depth + 1;
    node.parent = parent;
    node.isDirectory = isDirectory;
    int32_t index = static_cast<int32_t>(nodes_.size());
    nodes_.push_back(node);
    Node& folder = nodes_[parent];
    if (folder.lastChild < 0)
        folder.firstChild = index;
    else
        nodes_[folder.lastChild].nextSibling = index;
    folder.lastChild = index;
    Index(index);
    return index;
}

int32_t ImageTree::AddPath(std::string_view path, bool isDirectory, uint64_t size, time_t modified,
                           mode_t mode) {
    if (path.substr(0, 2) == "./") path.remove_prefix(2);
    if (path == ".") path = {};
    int32_t at = kRoot;
    for (;;) {
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        if (rest.empty()) {
            if (part.empty())
                return at == kRoot && isDirectory ? kRoot : Refuse("an entry has no valid name");
            return AddChild(at, part, isDirectory, size, modified, mode);
        }
        at = AddChild(at, part, true, 0, modified, S_IFDIR | 0555);
        if (at == kRefused) return kRefused;
        path = rest;
    }
}

bool ImageTree::FileSizeAt(std::string_view path, uint64_t& size) const {
    if (path.substr(0, 2) == "./") path.remove_prefix(2);
    int32_t at = kRoot;
    while (!path.empty()) {
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        at = Find(at, path.substr(0, slash));
        if (at < 0) return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    if (at == kRoot || nodes_[at].isDirectory) return false;
    size = nodes_[at].size;
    return true;
}

void ImageTree::Write(EntryList& out, int depth) const {
    if (!Refused()) WriteFolder(out, kRoot, depth);
}

void ImageTree::WriteFolder(EntryList& out, int32_t folder, int depth) const {
    char depthText[24];
    *std::to_chars(depthText, depthText + sizeof depthText - 1, depth).ptr = 0;
    struct Item {
        size_t record;
        int32_t node;
    };
    std::string text;
    std::string scratch;
    std::vector<Item> dirs, files;
    for (int32_t child = nodes_[folder].firstChild; child >= 0; child = nodes_[child].nextSibling) {
        const Node& node = nodes_[child];
        const char* raw = NameOf(node);
        if (CompareNoCaseAscii(raw, "RECYCLED") == 0) continue;  // as on a disc
        size_t record =
            AppendEntryRecord(text, depthText, node.isDirectory, StoredEntryName(raw, scratch), node.size,
                              ToLocal(node.modified), DosAttributes::FromMode(raw, node.mode));
        (node.isDirectory ? dirs : files).push_back({record, child});
    }
    auto ascending = [&text](const Item& a, const Item& b) {
        return CompareNoCaseAscii(text.data() + a.record, text.data() + b.record) < 0;
    };
    std::stable_sort(dirs.begin(), dirs.end(), ascending);
    std::stable_sort(files.begin(), files.end(), ascending);
    for (const Item& dir : dirs) {
        out.Add(std::string_view(text.data() + dir.record));
        WriteFolder(out, dir.node, depth + 1);
    }
    for (const Item& file : files) out.Add(std::string_view(text.data() + file.record));
}
