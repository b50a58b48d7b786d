#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

#include "catalog/catalog_document.h"
#include "label/label_kind.h"
#include "platform/mounted_media.h"
#include "platform/qt/file_choosers.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/with_command_table.h"

class AppContext;
class CatalogItemModel;
class QMimeData;
class QTreeView;
class TLabelDialog;
class TStructWindow;

// The MDI child that shows one catalogue as a five-column list of discs and
// carries the catalogue commands: save, save as, new disc, open, rename and
// remove disc, search, and help. Caption "Catalog: %s" with the file name.
//
// It keeps its own registry of the structure windows open on its discs (at
// most one per disc): Open disc brings an open one to the top, and Remove
// refuses a disc that has one or a design window open. Closing the catalogue
// window asks its design windows first, then about the catalogue, and closes
// them all only when every answer agreed, so that none outlives the disc it
// edits.
class TCatalogWindow : public WithCommandTable<TCatalogWindow, TBaseMDIChild> {
    Q_OBJECT

public:
    // The commands of this window, asked before the base's.
    static const CommandTable<TCatalogWindow>& Commands();

    // isNew: an empty catalogue named "new.cat"; otherwise fileName is read,
    // and a file that cannot be read is reported and gives an empty one.
    TCatalogWindow(AppContext& context, bool isNew, const std::string& fileName);
    ~TCatalogWindow() override;

    // Command 101 and the command line: the catalogue window of path. A file
    // already open in one is not read again; that window comes to the top.
    // reported (may be null) tells whether a message about the file was shown.
    static TCatalogWindow* OpenFile(AppContext& context, const std::string& path, bool* reported = nullptr);
    // The open catalogue window that shows path, or null.
    // Opens a copy kept by the recovery store as the catalogue of original,
    // with unsaved changes, so that Save writes it there.
    static TCatalogWindow* OpenRecovered(AppContext& context, const std::string& copy,
                                         const std::string& original);
    static TCatalogWindow* FindOpen(AppContext& context, const std::string& path);
    // The open or save chooser for catalogues: its title, the two filters,
    // catalogues picked first, ".cat" added to a name typed without one.
    static FileChooserRequest CatalogFileRequest(int titleId);
    // A name that a drop on the frame opens as a catalogue.
    static bool IsCatalogFileName(const std::string& path);
    // The local catalogue files among dropped data (native paths).
    static std::vector<std::string> DroppedCatalogs(const QMimeData* data);

    // Where New disc learns which media are mounted; MountedMedia unless
    // replaced. Returns the previous reader.
    using MediaReader = std::function<std::vector<MountedMedium>()>;
    static MediaReader SetMediaReader(MediaReader reader);

    CatalogDocument& Document() { return doc_; }
    const std::string& FileName() const { return doc_.FileName(); }
    QTreeView* List() const { return list_; }  // id 221
    // The slot of the selected disc, or -1.
    int32_t SelectedSlot() const;
    void SelectSlot(int32_t slot);
    // The open structure window of a slot, or null.
    TStructWindow* OpenView(int32_t slot) const;
    // A structure or design window is open on the disc of slot.
    bool InUse(int32_t slot);
    // Opens (or brings up) the structure window of a slot with entry record
    // entry shown: its folder selected, and the file selected and visible.
    // False when the slot holds no disc.
    bool ShowEntry(int32_t slot, int32_t entry);
    // The same for a record of the search window (disc, file name, path).
    void ShowSearchHit(const char* record);

    // How a save ended: written, the file could not be written, or given up.
    enum class SaveResult { Saved, Failed, Cancelled };
    SaveResult SaveCatalog();
    SaveResult SaveCatalogAs();
    SaveResult SaveLocked(const std::string& path);

    // Asks the design windows on its discs, then about the catalogue itself;
    // closes nothing (its design and structure windows close with it).
    bool CanClose() override;
    void EndCloseRound() override;

signals:
    // Saved under another name: the windows opened from this one show it.
    void fileNameChanged(const std::string& fileName);

protected:
    void FirstShown() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReportSaveProblem();
    void CmSave();
    void CmSaveAs();
    void CmNewDisc();
    void CmOpenDisc();
    void CmRenameDisc();
    void CmUpdateDisc();
    // Reads source again into the disc of slot, showing and asking first.
    void UpdateDiscFrom(int32_t slot, const std::string& source);
    void CmRemoveDisc();
    void CmSearch();
    void CmBooklet() { OpenLabel(LabelKind::Booklet); }
    void CmInlay() { OpenLabel(LabelKind::Inlay); }
    void OpenLabel(LabelKind kind);
    // The design windows on its discs, still open.
    std::vector<TLabelDialog*> OpenLabels();
    void CloseLabels();
    // Closed with this window: label, and every design window opened from it.
    void TrackLabel(TLabelDialog* label);
    bool HasSelection() const { return SelectedSlot() >= 0; }
    bool CanSave() const { return doc_.CanSave(); }
    bool CanSaveAs() const { return doc_.CanSaveAs(); }
    void UpdateCaption();
    // Puts the file first in the recent catalogues.
    void RememberFile();
    void ShowSortIndicator();
    void ApplyColumnWidths();
    void FitToArea();
    void CommandStatesChanged();
    void CloseViews();

    // The open structure windows by slot. Shared so that a structure window
    // that closes after this window is gone finds nothing to update.
    using ViewRegistry = std::map<int32_t, QPointer<TStructWindow>>;

    CatalogDocument doc_;
    QTreeView* list_ = nullptr;
    CatalogItemModel* model_ = nullptr;
    std::shared_ptr<ViewRegistry> views_;
    std::vector<QPointer<TLabelDialog>> labels_;
    int32_t slotBeforeReset_ = -1;
    bool applyingWidths_ = false;
    bool userSizedColumns_ = false;
    bool fitting_ = false;
    bool userSizedWindow_ = false;
    std::string openMessage_;  // what OpenFile says about the file once the window is shown
};
