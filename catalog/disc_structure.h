#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/entry_list.h"

// The structure window's model of one disc: the directory tree beside the
// file list of the directory shown now. Tests use it without a display.
//
// Tree nodes are built from the entry records (depth, kind, name, ...) and
// sorted per level in the tree views' alphabetical order; node 0 is the disc.
// The file list is an EntryList of rows, each row five fields separated by
// 0x01: sort key, file name, size in KB as stored, date and time
// YYYYMMDDHHMMSS, attribute letters. Rows are sorted with EntryList::Sort, so
// rows with equal keys are ordered by their following fields.
class DiscStructure {
public:
    // The list's columns, numbered from 1 as the sort column is.
    enum Column : int { NameColumn = 1, SizeColumn = 2, ChangedColumn = 3, AttributesColumn = 4 };
    static constexpr int kColumns = 4;
    // Only this many characters of a file name take part in its sort key.
    static constexpr size_t kNameKeyLength = 33;

    struct Node {
        std::string text;     // UTF-8; the disc node holds the disc name
        int32_t parent = -1;  // -1 for the disc node
        int32_t row = 0;      // position among the parent's children
        int32_t record = -1;  // index of the directory's record; -1 for the disc node
        int64_t depth = -1;   // depth field of that record; -1 for the disc node
        std::vector<int32_t> children;
    };

    DiscStructure() = default;
    DiscStructure(const DiscStructure&) = delete;
    DiscStructure& operator=(const DiscStructure&) = delete;

    // Builds the tree anew: the disc node, then every directory record under
    // its parent, each level sorted. entries may be null (a disc without
    // entries has only its node). The rows and the sort state stay; with the
    // same entries a column click still re-sorts the directory shown last.
    void Fill(std::shared_ptr<const EntryList> entries, const char* discName);

    int32_t NodeCount() const { return static_cast<int32_t>(nodes_.size()); }
    const Node& GetNode(int32_t id) const { return nodes_[static_cast<size_t>(id)]; }

    // The directory of a node relative to the disc, "/" separated: "" for the
    // disc node, "/data/images" for a folder.
    std::string NodePath(int32_t id) const;
    // What the status bar shows for a node: its path and "/" ("/" for the disc).
    std::string StatusText(int32_t id) const { return NodePath(id) + "/"; }

    // FillList: the files directly inside the node's directory become the
    // rows, sorted by the current column in its direction. The node is
    // remembered for re-sorting.
    void ShowNode(int32_t id);
    // A click on a column (1..4): the same column reverses its direction,
    // another becomes the sort column with its own remembered direction. The
    // rows of the remembered directory are built and sorted again.
    void ColumnClick(int column);

    int SortColumn() const { return sortColumn_; }
    bool SortAscending(int column) const { return ascending_[static_cast<size_t>(column - 1)]; }

    const EntryList& Rows() const { return rows_; }
    int32_t RowCount() const { return rows_.Count(); }
    // The text of row i in list column c (0 name, 1 size, 2 changed, 3 attributes).
    std::string CellText(int32_t row, int column) const { return RowCellText(rows_.Get(row), column); }

    // The row record of one file entry record for the given sort column.
    static std::string MakeRow(const char* entry, int column);
    // The sort key of a row for a column: the name cut to kNameKeyLength, the
    // size in KB as 19 zero-padded digits (any 64-bit size sorts by number),
    // date and time, or the attribute letters.
    static std::string RowKey(std::string_view name, std::string_view sizeKb, std::string_view dateTime,
                              std::string_view attributes, int column);
    // Cell texts of a row: the name; the size and "KB"; the date as
    // DD.MM.YYYY; the attribute letters.
    static std::string RowCellText(const char* row, int column);

private:
    void FillList(int column, bool ascending);

    std::shared_ptr<const EntryList> entries_;
    std::vector<Node> nodes_;
    EntryList rows_;
    // The directory the rows come from: where its files start and their depth.
    bool shown_ = false;
    int32_t shownStart_ = 0;
    int64_t shownDepth_ = 0;
    int sortColumn_ = NameColumn;
    std::array<bool, kColumns> ascending_{{true, true, true, true}};
};
