#include "label/label_tree.h"

#include <algorithm>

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
    Node disc;
    disc.text = discName ? discName : "";
    disc.kind = ListingLineKind::Disc;
    nodes_.push_back(std::move(disc));

    // The records are in pre-order with their depth in field 1. Each open
    // directory takes the records of the next depth until one of a smaller
    // depth ends it; deeper ones without a listed parent are skipped.
    struct Open {
        int32_t node;
        int64_t level;
    };
    std::vector<Open> open{{0, 0}};
    for (int32_t i = 0; i < entries.count && !open.empty(); ++i) {
        const char* record = entries[i];
        int64_t depth = ParseDecimal(record);
        while (!open.empty() && depth < open.back().level) open.pop_back();
        if (open.empty() || depth != open.back().level) continue;
        std::string_view name = RecordField(record, 3);
        bool directory = RecordField(record, 2) == "1";
        if (!directory && !MatchesFilter(patterns, name)) continue;
        Node node;
        node.text = std::string(name);
        node.kind = directory ? ListingLineKind::Directory : ListingLineKind::File;
        node.parent = open.back().node;
        nodes_.push_back(std::move(node));
        if (directory) open.push_back({NodeCount() - 1, depth + 1});
    }

    // Children tables: a parent always precedes its children, and siblings keep
    // the order of their records until sorted.
    for (size_t id = 1; id < nodes_.size(); ++id) ++nodes_[nodes_[id].parent].childCount;
    int32_t offset = 0;
    for (Node& node : nodes_) {
        node.firstChild = offset;
        offset += node.childCount;
        node.childCount = 0;
    }
    children_.resize(static_cast<size_t>(offset));
    for (int32_t id = 1; id < NodeCount(); ++id) {
        Node& parent = nodes_[nodes_[id].parent];
        children_[parent.firstChild + parent.childCount++] = id;
    }
    for (const Node& node : nodes_) {
        auto first = children_.begin() + node.firstChild;
        std::stable_sort(first, first + node.childCount, [this](int32_t a, int32_t b) {
            return TreeOrderLess(nodes_[a].text, nodes_[b].text);
        });
    }
    nodes_[0].expanded = true;
}

void LabelTree::CollapseAll() {
    for (Node& node : nodes_) node.expanded = false;
}

void LabelTree::ExpandToLevel(int64_t n) {
    // The disc item is level 1; a parent always has a smaller id than its children.
    std::vector<int64_t> level(nodes_.size(), 1);
    for (size_t id = 0; id < nodes_.size(); ++id) {
        if (id > 0) level[id] = level[nodes_[id].parent] + 1;
        if (level[id] <= n) nodes_[id].expanded = true;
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
        CollapseAll();
        ExpandToLevel(n);
        done.levelsApplied = true;
    }
    return done;
}
