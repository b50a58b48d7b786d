#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/datentraeger_data.h"

// The catalogue: disc records in insertion order. A removed disc stays as a
// marked slot until the catalogue is saved and loaded again.
class TDatentraegerList {
public:
    TDatentraegerList() = default;
    TDatentraegerList(const TDatentraegerList&) = delete;
    TDatentraegerList& operator=(const TDatentraegerList&) = delete;

    int32_t Count() const { return static_cast<int32_t>(discs_.size()); }
    int32_t Capacity() const { return capacity_; }

    // Appends a copy of d (sharing its entry list) with Modified = 1, Deleted = 0
    // and no open view; returns its index.
    int32_t AddDisc(const SDatentraegerData& d);
    // A disc from one disc line of the catalogue file; fields are cut to their widths.
    int32_t AddDiscFromLine(const char* line);

    // Each returns i, or -1 (output untouched) when i is out of range.
    int32_t GetDiscCopy(int32_t i, SDatentraegerData& out) const;
    int32_t GetDiscPtr(int32_t i, SDatentraegerData*& out);
    int32_t PutDisc(int32_t i, const SDatentraegerData& d);
    // Marks disc i removed and frees its entries; an index out of range is ignored.
    void ReleaseDisc(int32_t i);

    bool IsModified() const;
    // True when a non-deleted disc other than exceptIndex has exactly this name.
    bool NameInUse(const char* name, int32_t exceptIndex = -1) const;

    // Replaces the content with the file's; -1 (catalogue unchanged) when the
    // file cannot be read.
    int Load(const std::string& path);
    // Writes the catalogue atomically; -1 (old file untouched) on any failure.
    int Save(const std::string& path);

    // Removes every disc.
    void Clear();

    char SectionEnd[31] = "EndOfSection";
    char SettingsSection[31] = "Einstellungen";
    char FontsSection[31] = "Fonts";

private:
    std::vector<std::unique_ptr<SDatentraegerData>> discs_;
    int32_t capacity_ = 0;
};
