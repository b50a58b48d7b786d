#pragma once

#include <functional>
#include <string>

#include "catalog/datentraeger_data.h"
#include "catalog/disc_structure.h"
#include "catalog/struct_splitter.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/with_command_table.h"

class AppContext;
class QTreeView;
class StructListModel;
class StructTreeModel;

// The structure window of one disc: its directory tree on the left, the
// files of the selected directory in a sortable four-column list on the
// right, a 4-pixel splitter bar between them. Caption "%s (%s)" with the disc
// name and the catalogue's file name.
//
// The catalogue window creates it for Open disc and keeps it in its registry
// of open structure windows (at most one per disc): to bring it up again it
// activates this window, after a rename it calls SetDisc, and when it closes
// itself it closes this window first. Commands 121 and 122 are accepted and
// ignored while this window is active; 130 and F1 open help topic 102.
class TStructWindow : public WithCommandTable<TStructWindow, TBaseMDIChild> {
    Q_OBJECT

public:
    // The commands of this window, asked before the base's.
    static const CommandTable<TStructWindow>& Commands();

    // discCopy shares the disc's entry list, which the window keeps alive.
    // onClosed runs once when the window closes, so the catalogue window can
    // drop it from its registry.
    TStructWindow(AppContext& context, const SDatentraegerData& discCopy, const std::string& fileName,
                  std::function<void()> onClosed);
    ~TStructWindow() override;

    // The disc after a rename: the tree is built again and the caption set
    // anew; the file list keeps its rows until the next selection.
    void SetDisc(const SDatentraegerData& disc);
    // The catalogue saved under another name: the caption shows it.
    void SetCatalogName(const std::string& fileName);
    // Selects the folder of entry record entry (a folder: that folder) and
    // the file in the list, scrolled into view.
    void ShowEntry(int32_t entry);

    const SDatentraegerData& Disc() const { return disc_; }
    const DiscStructure& Structure() const { return structure_; }
    const StructSplitter& Splitter() const { return splitter_; }
    QTreeView* Tree() const;  // id 222
    QTreeView* List() const;  // id 221
    // What the window last wrote into the status bar: the shown directory's path and "/".
    const std::string& StatusText() const { return statusText_; }

protected:
    void FirstShown() override;
    void closeEvent(QCloseEvent* event) override;
    // The client area's size changes and the splitter drag.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTree();
    void UpdateCaption();
    void ShowSelectedDirectory();
    void ColumnClicked(int section);
    void LayoutClient();
    void PlaceViews();
    void ApplyColumnWidths();
    void CmIgnore() {}

    SDatentraegerData disc_;
    std::string fileName_;
    std::function<void()> onClosed_;
    DiscStructure structure_;
    StructSplitter splitter_;
    QTreeView* tree_ = nullptr;
    QTreeView* list_ = nullptr;
    StructTreeModel* treeModel_ = nullptr;
    StructListModel* listModel_ = nullptr;
    std::string statusText_;
    bool applyingWidths_ = false;
    bool userSizedColumns_ = false;
};
