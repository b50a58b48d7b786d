#include "catalog/disc_structure.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "catalog/display_date.h"
#include "platform/tree_order.h"
#include "platform/winstr.h"

namespace {

constexpr char kSep = EntryList::kSeparator;

// The first fields of an entry record by the GetField rule.
struct EntryHead {
    int64_t depth;
    bool directory;
};

EntryHead ReadHead(const char* record) {
    // Decimal parsing stops at the separator, so field 1 and field 2 parse in place.
    EntryHead head{ParseDecimal(record), false};
    const char* sep = std::strchr(record, kSep);
    head.directory = ParseDecimal(sep ? sep + 1 : record) == 1;
    return head;
}

}  // namespace

void DiscStructure::Fill(std::shared_ptr<const EntryList> entries, const char* discName) {
    if (entries != entries_) shown_ = false;
    entries_ = std::move(entries);
    nodes_.clear();
    nodes_.push_back(Node{discName ? discName : "", -1, 0, -1, -1, {}});
    if (entries_) {
        // open[d] is the node that takes the directories of depth d. A
        // directory deeper than the open levels is passed over with its
        // subtree; one shallower than 0 ends the tree.
        std::vector<int32_t> open{0};
        const int32_t count = entries_->Count();
        for (int32_t i = 0; i < count; ++i) {
            const char* record = entries_->Get(i);
            EntryHead head = ReadHead(record);
            if (!head.directory) continue;
            if (head.depth < 0) break;
            if (head.depth >= static_cast<int64_t>(open.size())) continue;
            open.resize(static_cast<size_t>(head.depth) + 1);
            int32_t parent = open.back();
            int32_t id = NodeCount();
            nodes_.push_back(Node{std::string(EntryList::FieldOf(record, 3)), parent, 0, i, head.depth, {}});
            nodes_[static_cast<size_t>(parent)].children.push_back(id);
            open.push_back(id);
        }
    }
    for (Node& node : nodes_) {
        std::stable_sort(node.children.begin(), node.children.end(), [this](int32_t a, int32_t b) {
            return TreeOrderLess(nodes_[static_cast<size_t>(a)].text, nodes_[static_cast<size_t>(b)].text);
        });
        for (size_t k = 0; k < node.children.size(); ++k)
            nodes_[static_cast<size_t>(node.children[k])].row = static_cast<int32_t>(k);
    }
}

std::string DiscStructure::NodePath(int32_t id) const {
    std::vector<const std::string*> parts;
    for (int32_t n = id; n > 0; n = nodes_[static_cast<size_t>(n)].parent)
        parts.push_back(&nodes_[static_cast<size_t>(n)].text);
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        path.push_back('/');
        path.append(**it);
    }
    return path;
}

void DiscStructure::ShowNode(int32_t id) {
    const Node& node = nodes_[static_cast<size_t>(id)];
    shown_ = true;
    shownStart_ = node.record + 1;
    shownDepth_ = node.depth + 1;
    FillList(sortColumn_, SortAscending(sortColumn_));
}

void DiscStructure::ColumnClick(int column) {
    if (column < 1 || column > kColumns) return;
    if (column == sortColumn_)
        ascending_[static_cast<size_t>(column - 1)] = !ascending_[static_cast<size_t>(column - 1)];
    else
        sortColumn_ = column;
    FillList(sortColumn_, SortAscending(sortColumn_));
}

// The directory is found from its tree node's record rather than by looking
// its path up by name, so two folders whose names differ only in case each
// show their own files.
void DiscStructure::FillList(int column, bool ascending) {
    rows_.Clear();
    if (!shown_ || !entries_) return;
    const int32_t count = entries_->Count();
    for (int32_t i = shownStart_; i < count; ++i) {
        const char* record = entries_->Get(i);
        EntryHead head = ReadHead(record);
        if (head.depth < shownDepth_) break;
        if (head.directory || head.depth != shownDepth_) continue;
        rows_.Add(std::string_view(MakeRow(record, column)));
    }
    rows_.Sort(ascending);
}

std::string DiscStructure::MakeRow(const char* entry, int column) {
    std::string_view name = EntryList::FieldOf(entry, 3);
    std::string_view size = EntryList::FieldOf(entry, 4);
    std::string_view date = EntryList::FieldOf(entry, 5);
    std::string_view time = EntryList::FieldOf(entry, 6);
    std::string_view attributes = EntryList::FieldOf(entry, 7);
    std::string dateTime;
    dateTime.reserve(date.size() + time.size());
    dateTime.append(date).append(time);
    std::string row = RowKey(name, size, dateTime, attributes, column);
    row.reserve(row.size() + name.size() + size.size() + dateTime.size() + attributes.size() + 4);
    row.push_back(kSep);
    row.append(name).push_back(kSep);
    row.append(size).push_back(kSep);
    row.append(dateTime).push_back(kSep);
    row.append(attributes);
    return row;
}

std::string DiscStructure::RowKey(std::string_view name, std::string_view sizeKb, std::string_view dateTime,
                                  std::string_view attributes, int column) {
    switch (column) {
        case SizeColumn: {
            std::string text(sizeKb);
            // Sizes are never negative; a hand-edited one sorts as 0.
            int64_t kb = std::max<int64_t>(0, ParseDecimal(text.c_str()));
            char key[24];
            std::snprintf(key, sizeof key, "%019" PRId64, kb);
            return key;
        }
        case ChangedColumn:
            return std::string(dateTime);
        case AttributesColumn:
            return std::string(attributes);
        default:
            return std::string(name.substr(0, kNameKeyLength));
    }
}

std::string DiscStructure::RowCellText(const char* row, int column) {
    if (!row) return {};
    switch (column) {
        case 0:
            return std::string(EntryList::FieldOf(row, 2));
        case 1:
            return std::string(EntryList::FieldOf(row, 3)) + "KB";
        case 2:
            return FormatDisplayDate(std::string(EntryList::FieldOf(row, 4)).c_str());
        case 3:
            return std::string(EntryList::FieldOf(row, 5));
        default:
            return {};
    }
}
