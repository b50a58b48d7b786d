#include "catalog/catalog_rows.h"

#include <cstdio>

#include "catalog/datentraeger_list.h"
#include "catalog/display_date.h"
#include "platform/winstr.h"
#include "resources/string_table.h"

namespace {

const int64_t kBytesPerMb = 1048576;

std::string MbText(int64_t megabytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%lldMB", static_cast<long long>(megabytes));
    return text;
}

// A byte count as twenty digits that sort like the number, negatives first.
void AppendNumberKey(std::string& out, const char* bytes) {
    uint64_t biased = static_cast<uint64_t>(ParseDecimal(bytes)) ^ (uint64_t(1) << 63);
    char text[24];
    std::snprintf(text, sizeof text, "%020llu", static_cast<unsigned long long>(biased));
    out += text;
}

}  // namespace

void CatalogRows::FillList(const TDatentraegerList& catalog, int column, bool ascending) {
    sortList_.Clear();
    slots_.clear();
    for (TDatentraegerList::ListedDisc d : catalog.ListedDiscs()) {
        if (!d.disc.Name()[0]) continue;
        sortList_.Add(SortRecord(d.disc, column, d.index));
    }
    sortList_.Sort(ascending);
    slots_.reserve(static_cast<size_t>(sortList_.Count()));
    for (int32_t row = 0; row < sortList_.Count(); ++row) {
        std::string_view slot = sortList_.Field(row, 2);
        slots_.push_back(ParseDecimal32(std::string(slot).c_str()));
    }
}

void CatalogRows::ColumnClick(const TDatentraegerList& catalog, int column) {
    if (!IsColumn(column)) return;
    if (column == sortColumn_)
        ascending_[column - 1] = !ascending_[column - 1];
    else
        sortColumn_ = column;
    Refill(catalog);
}

int32_t CatalogRows::SlotOf(int32_t row) const {
    return (row < 0 || row >= Count()) ? -1 : slots_[static_cast<size_t>(row)];
}

int32_t CatalogRows::RowOf(int32_t slot) const {
    for (size_t row = 0; row < slots_.size(); ++row)
        if (slots_[row] == slot) return static_cast<int32_t>(row);
    return -1;
}

std::string CatalogRows::CellText(const TDatentraegerList& catalog, int32_t row, int column) const {
    const SDatentraegerData* disc = catalog.Disc(SlotOf(row));
    return disc ? CellText(*disc, column) : std::string();
}

std::string CatalogRows::CellText(const SDatentraegerData& disc, int column) {
    switch (column) {
        case NameColumn:
            return disc.Name();
        case DescriptionColumn:
            return disc.Description();
        case DateColumn:
            return FormatDisplayDate(disc.Date());
        case UsedColumn:
            return UsedText(disc.Used());
        case FreeColumn:
            return FreeText(disc.Free());
        default:
            return std::string();
    }
}

std::string CatalogRows::UsedText(const char* bytes) {
    if (!bytes || !bytes[0]) return std::string();
    return MbText(ParseDecimal(bytes) / kBytesPerMb + 1);
}

std::string CatalogRows::FreeText(const char* bytes) {
    if (!bytes || !bytes[0]) return std::string();
    return MbText(ParseDecimal(bytes) / kBytesPerMb);
}

std::string CatalogRows::SortRecord(const SDatentraegerData& disc, int column, int32_t slot) {
    std::string record;
    char index[16];
    switch (column) {
        case UsedColumn:
        case FreeColumn: {
            const char* bytes = column == UsedColumn ? disc.Used() : disc.Free();
            // An empty count stays empty and so comes before every number.
            if (bytes[0]) AppendNumberKey(record, bytes);
            std::snprintf(index, sizeof index, "%010d", static_cast<int>(slot));
            break;
        }
        default:
            record = column == DescriptionColumn ? disc.Description()
                     : column == DateColumn      ? disc.Date()
                                                 : disc.Name();
            std::snprintf(index, sizeof index, "%d", static_cast<int>(slot));
            break;
    }
    record += EntryList::kSeparator;
    record += index;
    return record;
}

std::vector<int> CatalogRows::ColumnWidths(int w, const std::vector<int>& least) {
    int wide = 3 * w / 10, date = 2 * w / 10, used = w / 10;
    std::vector<int> widths = {wide, wide, date, used, w - 2 * wide - date - used};
    // What the narrow columns need beyond their share comes out of the two
    // wide ones, as far as they have it.
    int missing = 0;
    for (size_t i = 0; i < widths.size() && i < least.size(); ++i) {
        if (widths[i] >= least[i]) continue;
        missing += least[i] - widths[i];
        widths[i] = least[i];
    }
    const int fromName = std::min(widths[0], missing / 2);
    widths[0] -= fromName;
    widths[1] -= std::min(widths[1], missing - fromName);
    return widths;
}

int CatalogRows::TitleId(int column) {
    static const int kTitles[kColumnCount] = {StringId::NameColumnTitle, StringId::DescriptionColumnTitle,
                                              StringId::DateColumnTitle, StringId::UsedColumnTitle,
                                              StringId::FreeColumnTitle};
    return IsColumn(column) ? kTitles[column - 1] : 0;
}
