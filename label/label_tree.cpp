#include "label/label_tree.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "label/listing_filter.h"
#include "platform/tree_order.h"
#include "platform/winstr.h"

namespace {

constexpr size_t kFilterLimit = PrintFormat::kFilterChars;
constexpr size_t kExportTextLimit = 255;

}  // namespace

int32_t LabelTree::Depth(int32_t id) const {
    int32_t depth = 0;
    for (int32_t p = nodes_[id].parent; p >= 0; p = nodes_[p].parent) ++depth;
    return depth;
}

void LabelTree::SetExpanded(int32_t id, bool expanded) {
    if (id >= 0 && id < NodeCount()) nodes_[id].expanded = expanded;
}

void LabelTree::Clear() {
    nodes_.clear();
    children_.clear();
}

void LabelTree::Rebuild(RecordView entries, const char* discName, const char* filterText) {
    Clear();
    ListingPatterns patterns = BuildPatterns(filterText);
    nodes_.reserve(static_cast<size_t>(entries.count) + 1);
    // The first bytes of each node's sort key, made while its name is at hand.
    std::vector<uint64_t> heads{0};
    heads.reserve(nodes_.capacity());
    Node& disc = nodes_.emplace_back();
    disc.text = discName ? discName : "";
    disc.kind = ListingLineKind::Disc;
    // Apart from the nodes, for passes that need no more of them: the
    // folders (the disc item first), the number of children of each, and
    // each node's parent by its place among the folders.
    std::vector<int32_t> folders{0};
    std::vector<int32_t> childCounts{0};
    std::vector<int32_t> parentFolders{-1};
    parentFolders.reserve(nodes_.capacity());

    // The records are in pre-order with their depth in field 1. Each open
    // directory takes the records of the next depth until one of a smaller
    // depth ends it; deeper ones without a listed parent are skipped.
    struct Open {
        int32_t node;
        int32_t folder;  // its place among the folders
        int64_t level;
    };
    std::vector<Open> open{{0, 0, 0}};
    for (int32_t i = 0; i < entries.count && !open.empty(); ++i) {
        const char* record = entries[i];
        int64_t depth = ParseDecimal(record);
        while (!open.empty() && depth < open.back().level) open.pop_back();
        if (open.empty() || depth != open.back().level) continue;
        // Fields 2 and 3 (RecordField: field 1 for one the record lacks), in one pass.
        const char* seps[3] = {nullptr, nullptr, nullptr};
        const char* end = record;
        for (int found = 0; *end; ++end)
            if (*end == kFieldSeparator) {
                seps[found++] = end;
                if (found == 3) break;
            }
        auto field = [&](int n) {
            const char* start = n == 1 || !seps[n - 2] ? record : seps[n - 2] + 1;
            const char* stop = n == 1 || !seps[n - 2] ? seps[0] : seps[n - 1];
            return std::string_view(start, static_cast<size_t>((stop ? stop : end) - start));
        };
        std::string_view name = field(3);
        bool directory = field(2) == "1";
        if (!directory && !MatchesFilter(patterns, name)) continue;
        Node& node = nodes_.emplace_back();
        node.text.assign(name.data(), name.size());
        node.kind = directory ? ListingLineKind::Directory : ListingLineKind::File;
        node.parent = open.back().node;
        parentFolders.push_back(open.back().folder);
        ++childCounts[static_cast<size_t>(open.back().folder)];
        heads.push_back(TreeOrderKeyHead(name));
        if (directory) {
            open.push_back({NodeCount() - 1, static_cast<int32_t>(folders.size()), depth + 1});
            folders.push_back(NodeCount() - 1);
            childCounts.push_back(0);
        }
    }

    // Children tables: a parent always precedes its children, and siblings keep
    // the order of their records until sorted. Only folders have children.
    // The folders are in id order; each one's next free place in children_.
    std::vector<int32_t> nextChild(folders.size());
    int32_t offset = 0;
    size_t folder = 0;
    for (int32_t id = 0; id < NodeCount(); ++id) {
        Node& node = nodes_[id];
        node.firstChild = offset;
        if (folder < folders.size() && folders[folder] == id) {
            node.childCount = childCounts[folder];
            nextChild[folder++] = offset;
            offset += node.childCount;
        }
    }
    children_.resize(static_cast<size_t>(offset));
    for (int32_t id = 1; id < NodeCount(); ++id) children_[nextChild[parentFolders[id]]++] = id;
    // Each folder's children in tree order by their keys' heads, the whole
    // keys where the heads are equal; siblings that compare equal keep the
    // order of their records, as the ids rise with it and decide last.
    struct Keyed {
        uint64_t head;
        int32_t id;
    };
    std::string keyA, keyB;
    auto before = [&](const Keyed& a, const Keyed& b) {
        if (a.head != b.head) return a.head < b.head;
        keyA.clear();
        keyB.clear();
        AppendTreeOrderKey(keyA, nodes_[a.id].text);
        AppendTreeOrderKey(keyB, nodes_[b.id].text);
        if (int c = keyA.compare(keyB)) return c < 0;
        return a.id < b.id;
    };
    std::vector<Keyed> group;
    for (int32_t folder : folders) {
        const Node& node = nodes_[folder];
        if (node.childCount < 2) continue;
        int32_t* const first = &children_[node.firstChild];
        group.resize(static_cast<size_t>(node.childCount));
        for (int32_t k = 0; k < node.childCount; ++k) group[k] = {heads[first[k]], first[k]};
        std::sort(group.begin(), group.end(), before);
        for (int32_t k = 0; k < node.childCount; ++k) first[k] = group[k].id;
    }
    nodes_[0].expanded = true;
}

void LabelTree::CollapseAll() {
    for (Node& node : nodes_) node.expanded = false;
}

void LabelTree::ExpandToLevel(int64_t n) {
    SetLevels(n, false);
}

void LabelTree::ApplyLevels(int64_t n) {
    SetLevels(n, true);
}

void LabelTree::SetLevels(int64_t n, bool collapseOthers) {
    // The disc item is level 1; a parent always has a smaller id than its children.
    std::vector<int32_t> level(nodes_.size(), 1);
    for (size_t id = 0; id < nodes_.size(); ++id) {
        if (id > 0) level[id] = level[nodes_[id].parent] + 1;
        if (level[id] <= n)
            nodes_[id].expanded = true;
        else if (collapseOthers)
            nodes_[id].expanded = false;
    }
}

std::vector<ListingLine> LabelTree::ExportTree() const {
    std::vector<ListingLine> listing;
    if (nodes_.empty()) return listing;
    struct Pending {
        int32_t node;
        int32_t level;
    };
    listing.reserve(nodes_.size());
    std::vector<Pending> stack{{0, 0}};
    while (!stack.empty()) {
        Pending item = stack.back();
        stack.pop_back();
        const Node& node = nodes_[item.node];
        ListingLine line;
        line.level = item.level;
        line.kind = node.kind;
        line.text = node.text.substr(0, kExportTextLimit);
        line.marker = node.childCount == 0 ? ListingMarker::NoChildren
                      : node.expanded      ? ListingMarker::Expanded
                                           : ListingMarker::Collapsed;
        listing.push_back(std::move(line));
        if (node.childCount > 0 && node.expanded)
            for (int32_t k = node.childCount - 1; k >= 0; --k)
                stack.push_back({children_[node.firstChild + k], item.level + 1});
    }
    return listing;
}

LabelTree::Refreshed LabelTree::Refresh(RecordView entries, const char* discName, const char* filterText,
                                        const char* levelsText) {
    Refreshed done;
    std::string filter = std::string(filterText ? filterText : "").substr(0, kFilterLimit);
    if (filter != lastFilter_) {
        lastFilter_ = filter;
        Rebuild(entries, discName, filter.c_str());
        done.rebuilt = true;
    }
    std::string levels = levelsText ? levelsText : "";
    if (levels != lastLevels_ || done.rebuilt) {
        lastLevels_ = levels;
        int64_t n = ParseDecimal(levels.c_str());
        if (n < 1) {
            done.levelsCorrected = true;
            n = 1;
        }
        ApplyLevels(n);
        done.levelsApplied = true;
    }
    return done;
}
