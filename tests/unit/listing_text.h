#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "label/label_print_job.h"
#include "label/label_tree.h"

// Listing lines as "level kind text marker", to compare with literals.
inline std::vector<std::string> ListingText(const std::vector<ListingLine>& listing) {
    std::vector<std::string> lines;
    for (const ListingLine& l : listing)
        lines.push_back(std::to_string(l.level) + " " + std::to_string(static_cast<int>(l.kind)) + " " +
                        l.text + " " + static_cast<char>(l.marker));
    return lines;
}

// The first node of the tree with that text; -1 when there is none.
inline int32_t FindNode(const LabelTree& tree, const std::string& text) {
    for (int32_t id = 0; id < tree.NodeCount(); ++id)
        if (tree.GetNode(id).text == text) return id;
    return -1;
}
