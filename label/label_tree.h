#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "label/label_print_job.h"
#include "platform/record_fields.h"

// The label design window's tree of a disc: the disc item with its directories
// and files, the files filtered by the label's patterns, every level in tree
// order (CompareTreeOrder). The window's tree view mirrors it. Node 0 is the disc item;
// an empty tree has no nodes.
class LabelTree {
public:
    struct Node {
        std::string text;  // UTF-8
        ListingLineKind kind = ListingLineKind::File;
        bool expanded = false;
        int32_t parent = -1;
        int32_t firstChild = 0;  // index into the child table
        int32_t childCount = 0;
    };

    bool Empty() const { return nodes_.empty(); }
    int32_t NodeCount() const { return static_cast<int32_t>(nodes_.size()); }
    const Node& GetNode(int32_t id) const { return nodes_[id]; }
    int32_t ChildCount(int32_t id) const { return nodes_[id].childCount; }
    int32_t Child(int32_t id, int32_t k) const { return children_[nodes_[id].firstChild + k]; }
    // Number of ancestors: 0 for the disc item.
    int32_t Depth(int32_t id) const;

    // A hand change of one branch (the tree view's expand button).
    void SetExpanded(int32_t id, bool expanded);

    // Builds the tree anew from a disc's entry records (depth, kind "1" for a
    // directory, name, ...; no records: only the disc item), with the disc item
    // expanded.
    void Rebuild(RecordView entries, const char* discName, const char* filterText);
    void Clear();

    // Collapses every node.
    void CollapseAll();
    // Expands the disc item (level 1) and every node down to level n.
    void ExpandToLevel(int64_t n);

    // The visible items in pre-order as listing lines (level, kind, text cut to
    // 255 characters, marker), starting with the disc item at level 0.
    std::vector<ListingLine> ExportTree() const;

    // What a refresh did.
    struct Refreshed {
        bool rebuilt = false;          // built anew from the entries
        bool levelsApplied = false;    // collapsed and expanded to the levels
        bool levelsCorrected = false;  // the levels were below 1: the Levels box must show "1"
    };
    // The design window's refresh: rebuilds when the filter text (first 30
    // characters) differs from the last one, re-applies the levels when the
    // levels text differs from the last one or the tree was rebuilt.
    Refreshed Refresh(RecordView entries, const char* discName, const char* filterText,
                      const char* levelsText);

    const std::string& LastFilter() const { return lastFilter_; }
    const std::string& LastLevels() const { return lastLevels_; }

private:
    // Collapses every node and expands the disc item and every node down to level n.
    void ApplyLevels(int64_t n);
    void SetLevels(int64_t n, bool collapseOthers);

    std::vector<Node> nodes_;
    std::vector<int32_t> children_;
    std::string lastFilter_;
    std::string lastLevels_;
};
