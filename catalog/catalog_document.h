#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "catalog/catalog_observer.h"
#include "catalog/catalog_rows.h"
#include "catalog/datentraeger_list.h"
#include "catalog/locked_catalog_save.h"

// What a catalogue window shows and edits, without the window: the catalogue,
// its file name, the window's own change flag and the listed rows, kept in
// step with every change of the catalogue.
class CatalogDocument : private CatalogObserver {
public:
    // A new, empty catalogue named "new.cat", written with colors (which must
    // outlive the document).
    explicit CatalogDocument(const SystemColors& colors = SystemColors::Classic());
    ~CatalogDocument() override;
    CatalogDocument(const CatalogDocument&) = delete;
    CatalogDocument& operator=(const CatalogDocument&) = delete;

    // Reads path; the settings blocks the file lacks are copies of defaults.
    // When that fails the document stays a new, empty catalogue named
    // "new.cat", and problem ("path: reason", native text) says what went wrong.
    bool Open(const std::string& path, const LabelDefaults& defaults, std::string* problem = nullptr);

    bool IsNew() const { return isNew_; }
    // Native path; "new.cat" while the catalogue has no file.
    const std::string& FileName() const { return fileName_; }
    TDatentraegerList& Catalog() { return catalog_; }
    const TDatentraegerList& Catalog() const { return catalog_; }
    const CatalogRows& Rows() const { return rows_; }
    void ColumnClick(int column) {
        Notified([&] { rows_.ColumnClick(catalog_, column); });
    }

    // The window's own change flag (new disc, rename, remove).
    bool Modified() const { return modified_; }
    // Modified, or a disc of the catalogue changed.
    bool CountsAsModified() const { return modified_ || catalog_.IsModified(); }
    bool CanSave() const { return CountsAsModified(); }
    bool CanSaveAs() const { return rows_.Count() > 0; }
    // Save asks for a name first: the file name ends in "new.cat" (any case),
    // or the file was damaged, so that saving over it would lose what could
    // not be read.
    bool SaveNeedsName() const;
    // The file read was not a well-formed catalogue (read as far as it goes).
    bool IsDamaged() const { return !isNew_ && catalog_.IsDamaged(); }
    bool LacksFontData() const { return !isNew_ && catalog_.LacksFontData(); }
    // The file has been replaced, rewritten or removed since it was read or
    // last saved.
    bool ChangedOnDisk() const { return !isNew_ && catalog_.ChangedOnDisk(); }

    // Writes the catalogue to path under the file's lock, refusing a file of
    // its own that changed since it was read unless overwriteChanged (see
    // SaveCatalogLocked); once saved path becomes the file name and nothing
    // counts as modified any more.
    LockedSaveResult SaveTo(const std::string& path, bool overwriteChanged = false);

    // The content read becomes the unsaved catalogue of path (a recovered copy).
    void TakeName(const std::string& path) {
        fileName_ = path;
        modified_ = true;
    }

    // 0 when a disc may be renamed to name, else the message id: an empty
    // name, or a changed name that another listed disc has.
    int CheckRename(int32_t slot, const char* name) const;
    void Rename(int32_t slot, const char* name, const char* description);
    void Remove(int32_t slot);
    // Gives disc slot the contents read again into fresh (ApplyDiscUpdate).
    void Update(int32_t slot, const SDatentraegerData& fresh);
    // Adds a disc read by New disc; returns its slot.
    int32_t AddDisc(const SDatentraegerData& disc);

    // Told around every change of the rows (a model resets its views).
    void SetRowsListener(std::function<void()> aboutToChange, std::function<void()> changed);

private:
    void DiscAdded(int32_t) override { RowsChanged(); }
    void DiscChanged(int32_t) override { RowsChanged(); }
    void DiscRemoved(int32_t) override { RowsChanged(); }
    void CatalogReset() override { RowsChanged(); }
    void RowsChanged() {
        Notified([&] { rows_.Refill(catalog_); });
    }
    template <class F>
    void Notified(F change) {
        if (aboutToChange_) aboutToChange_();
        change();
        if (changed_) changed_();
    }

    TDatentraegerList catalog_;
    CatalogRows rows_;
    std::string fileName_;
    bool isNew_ = true;
    bool modified_ = false;
    std::function<void()> aboutToChange_;
    std::function<void()> changed_;
};
