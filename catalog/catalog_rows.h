#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/entry_list.h"

class TDatentraegerList;
struct SDatentraegerData;

// The rows of a catalogue window: one per listed disc (not removed, with a
// name) in display order, the sort column with a direction remembered per
// column, and the texts of the five cells. Texts are UTF-8.
class CatalogRows {
public:
    enum Column : int { NameColumn = 1, DescriptionColumn, DateColumn, UsedColumn, FreeColumn };
    static constexpr int kColumnCount = 5;

    int SortColumn() const { return sortColumn_; }
    bool SortAscending(int column) const { return IsColumn(column) && ascending_[column - 1]; }

    // Lists the discs sorted by column in the given direction.
    void FillList(const TDatentraegerList& catalog, int column, bool ascending);
    // Lists them again in the current column and its direction.
    void Refill(const TDatentraegerList& catalog) {
        FillList(catalog, sortColumn_, SortAscending(sortColumn_));
    }
    // The current column again reverses its direction; another column becomes
    // current with the direction it had. Then the list is filled again.
    void ColumnClick(const TDatentraegerList& catalog, int column);

    int32_t Count() const { return static_cast<int32_t>(slots_.size()); }
    // The slot index of a row, or -1 when row is out of range.
    int32_t SlotOf(int32_t row) const;
    // The row showing a slot, or -1.
    int32_t RowOf(int32_t slot) const;
    // Records "key 0x01 slot" in display order.
    const EntryList& SortList() const { return sortList_; }

    // The text of a cell (columns 1 to 5); empty for a row or column out of range.
    std::string CellText(const TDatentraegerList& catalog, int32_t row, int column) const;
    static std::string CellText(const SDatentraegerData& disc, int column);
    // "Used" bytes in MB, truncated, plus one ("0" gives 1MB); empty stays empty.
    static std::string UsedText(const char* bytes);
    // "Free" bytes in MB, truncated ("0" gives 0MB); empty stays empty.
    static std::string FreeText(const char* bytes);
    // The sort record of a disc in a slot. Name, description and date compare
    // as text; used and free as numbers (fixed-width digits), ties by slot.
    static std::string SortRecord(const SDatentraegerData& disc, int column, int32_t slot);

    // Column widths for a client width: 3/10, 3/10, 2/10, 1/10 and the rest;
    // a column is never narrower than its entry in least (its content), the
    // difference taken from name and description.
    static std::vector<int> ColumnWidths(int clientWidth, const std::vector<int>& least = {});
    static bool RightAligned(int column) { return column == UsedColumn || column == FreeColumn; }
    // String ids of the column titles.
    static int TitleId(int column);

private:
    static bool IsColumn(int column) { return column >= 1 && column <= kColumnCount; }

    EntryList sortList_;
    std::vector<int32_t> slots_;
    int sortColumn_ = NameColumn;
    bool ascending_[kColumnCount] = {true, true, true, true, true};
};
