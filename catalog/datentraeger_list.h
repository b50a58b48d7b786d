#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/catalog_observer.h"
#include "catalog/catalog_section_scan.h"
#include "catalog/datentraeger_data.h"
#include "platform/regular_file.h"
#include "platform/system_colors.h"

class CatalogLineReader;
struct LabelDefaults;
class TextSink;

// The catalogue: disc records in insertion order. A removed disc stays as a
// marked slot until the catalogue is saved and loaded again. A record stays
// where it is until the content is replaced as a whole (Load, Clear).
class TDatentraegerList {
public:
    // The colours of the label fonts are written as colors resolves them;
    // colors must outlive the catalogue.
    explicit TDatentraegerList(const SystemColors& colors = SystemColors::Classic()) : colors_(&colors) {}
    TDatentraegerList(const TDatentraegerList&) = delete;
    TDatentraegerList& operator=(const TDatentraegerList&) = delete;

    int32_t Count() const { return static_cast<int32_t>(discs_.size()); }
    int32_t Capacity() const { return capacity_; }

    // The stored record of slot i without copying it; null when i is out of range.
    const SDatentraegerData* Disc(int32_t i) const {
        return (i < 0 || i >= Count()) ? nullptr : &discs_[static_cast<size_t>(i)];
    }

    // One disc that is not removed, with its slot index.
    struct ListedDisc {
        int32_t index;
        const SDatentraegerData& disc;
    };
    // The discs that are not removed, in slot order:
    //   for (TDatentraegerList::ListedDisc d : catalog.ListedDiscs()) ...
    class DiscRange;
    DiscRange ListedDiscs() const;

    // The slot of the disc that is not removed and has exactly this name
    // (case-sensitive), or -1.
    int32_t FindDisc(const char* name) const;

    // Observers hear of every change made through this class. Edits made
    // through GetDiscPtr are announced by the editor with NotifyDiscChanged.
    void AddObserver(CatalogObserver* observer);
    void RemoveObserver(CatalogObserver* observer);
    void NotifyDiscChanged(int32_t i);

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

    // Replaces the content with the file's; -1 (Problem() says why) when it
    // is no regular file or cannot be read (the catalogue unchanged), or when
    // a read failed or the file was cut midway (the catalogue empty). The
    // settings blocks the file lacks are copies of defaults.
    int Load(const std::string& path, const LabelDefaults& defaults);
    // The same with text as the file's content.
    void LoadText(std::string_view text, const LabelDefaults& defaults);
    // How many threads Load and LoadText use on a big file (the outcome is
    // the same for any number).
    void SetScanThreads(ScanThreads threads) { scanThreads_ = threads; }
    // Writes the catalogue atomically; -1 (old file untouched, Problem() says
    // why) on any failure.
    int Save(const std::string& path);
    // The text of the catalogue file; false when out failed. Changes no flag.
    bool Write(TextSink& out) const;
    // The same, with the entry records that stand as written in the open file
    // from, of identity fromFile, copied from there; written, when given,
    // receives for each slot where its records went in out.
    bool Write(TextSink& out, int from, const FileIdentity& fromFile,
               std::vector<EntrySource>* written) const;
    // The parts of the file Write writes, in their order: the magic line, the
    // disc lines and their section end; the entry records of one slot (none
    // for a slot out of range), each section then ends with SectionEnd; the
    // settings of every disc.
    bool WriteHead(TextSink& out) const;
    bool WriteRecords(TextSink& out, int32_t slot) const;
    bool WriteSettings(TextSink& out) const;
    // Why the last Load or Save failed: "path: reason" (native text).
    const std::string& Problem() const { return problem_; }
    void SetProblem(std::string problem) { problem_ = std::move(problem); }
    // The last loaded file is not a well-formed catalogue (a section without
    // its end, stray CR or NUL bytes, overlong lines, cut settings): it was
    // read as far as it goes, and saving over it would lose the rest. Cleared
    // by a successful Save.
    bool IsDamaged() const { return damaged_; }
    // The settings of the last loaded file stopped at a font block that lacks
    // the font data it was to hold (the file is damaged too). The window that
    // opens the file tells the user so: NoFontDataText under NoFontDataCaption.
    bool LacksFontData() const { return lacksFontData_; }
    static const char* NoFontDataText();
    static const char* NoFontDataCaption();
    // The file last loaded or saved has been replaced, rewritten or removed
    // since; false when there is none.
    bool ChangedOnDisk() const;
    // The file of the last Load or Save; empty when there is none.
    const std::string& FilePath() const { return filePath_; }

    // Removes every disc.
    void Clear();

    char SectionEnd[31] = "EndOfSection";
    char SettingsSection[31] = "Einstellungen";
    char FontsSection[31] = "Fonts";

private:
    // Holds notifications back while the content is replaced as a whole, and
    // announces a reset at the end when anything changed.
    class QuietScope;

    void Read(CatalogLineReader& reader, const LabelDefaults& defaults);
    int32_t Append(SDatentraegerData&& d);
    void Notify(void (CatalogObserver::*event)(int32_t), int32_t index);
    void NotifyReset();

    const SystemColors* colors_;
    // Not moved by growing: callers keep pointers to records.
    std::deque<SDatentraegerData> discs_;
    int32_t capacity_ = 0;
    std::vector<CatalogObserver*> observers_;
    int quiet_ = 0;
    bool changedWhileQuiet_ = false;
    // The file of the last Load or Save and what it was then.
    std::string filePath_;
    FileIdentity fileIdentity_;
    std::string problem_;
    bool damaged_ = false;
    bool lacksFontData_ = false;
    ScanThreads scanThreads_ = ScanThreads::ForMachine();
};

class TDatentraegerList::DiscRange {
public:
    class Iterator {
    public:
        Iterator(const TDatentraegerList& list, int32_t index) : list_(&list), index_(index) { Skip(); }
        ListedDisc operator*() const { return {index_, *list_->Disc(index_)}; }
        Iterator& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        void Skip() {
            while (index_ < list_->Count() && list_->Disc(index_)->Deleted) ++index_;
        }
        const TDatentraegerList* list_;
        int32_t index_;
    };

    explicit DiscRange(const TDatentraegerList& list) : list_(list) {}
    Iterator begin() const { return Iterator(list_, 0); }
    Iterator end() const { return Iterator(list_, list_.Count()); }

private:
    const TDatentraegerList& list_;
};

inline TDatentraegerList::DiscRange TDatentraegerList::ListedDiscs() const {
    return DiscRange(*this);
}
