#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QPointer>

#include "label/label_design.h"
#include "label/label_kind.h"
#include "render/qt/preview_owner.h"
#include "ui/qt/mdi_dialog.h"
#include "ui/qt/with_command_table.h"

class LabelDesignControls;
class LabelTreeModel;
class QCheckBox;
class QTreeView;
class TBitmapButton;
class TPreviewWindow;
class TPrintoutZindo;
struct SDatentraegerData;

// The design window of one label of one disc, hosted in an MDI child: the
// texts, fonts and listing choices of the label and, in a tree of the disc,
// which branches its listing shows. Works on a copy of the disc's settings and
// writes them back only when the user agrees on closing.
class TLabelDialog : public WithCommandTable<TLabelDialog, TMDIDialog>, public PreviewOwner {
    Q_OBJECT

public:
    // The commands of this window, asked before the base's.
    static const CommandTable<TLabelDialog>& Commands();

    // Told after the design was stored into the disc, whose catalogue has
    // changed then; may be empty.
    using StoredHandler = std::function<void()>;

    // disc must outlive the dialog unless keepAlive owns it (a disc read by
    // QuickLabel belongs to its design windows). sourceName, the catalogue
    // or folder of the caption, is UTF-8 text.
    TLabelDialog(AppContext& context, LabelKind mode, SDatentraegerData* disc, std::string sourceName,
                 StoredHandler stored = {}, std::shared_ptr<SDatentraegerData> keepAlive = nullptr);
    ~TLabelDialog() override;

    // Hosts a new design window in its own MDI child titled "Booklet" or
    // "Inlay", with caption 429/430 and the icon of its kind.
    static TLabelDialog* Open(AppContext& context, LabelKind mode, SDatentraegerData* disc,
                              const std::string& sourceName, StoredHandler stored = {},
                              std::shared_ptr<SDatentraegerData> keepAlive = nullptr);

    LabelKind Mode() const { return design_.Kind(); }
    const SDatentraegerData* Disc() const { return disc_; }
    const LabelDesign& Design() const { return design_; }
    bool Modified() const { return design_.Modified(); }
    QTreeView* Tree() const { return tree_; }

    // The catalogue saved under another name (UTF-8, as the caption shows it).
    void SetSourceName(const std::string& sourceName);
    void RefreshTree();
    // Preview or print the design as the controls and the tree show it.
    void PrintOrPreview(bool print);
    // Prints the printout the preview shows, with the print dialog.
    void PrintCurrent() override;
    void PreviewClosed() override;
    // The preview this dialog opened, or null.
    TPreviewWindow* Preview() const;
    // The last previewed printout, or null.
    TPrintoutZindo* CurrentPrintout() const { return currentPrintout_.get(); }

    // Asks to store a changed design (Yes stores it into the disc); lets the
    // window close, except while it prints: then it closes once the job is
    // over. Asked once per round of close questions, however
    // many windows ask (the frame, the catalogue of the disc).
    bool CanClose() override;
    void EndCloseRound() override { answered_ = false; }

signals:
    // A design window of the other (or the same) kind opened from this one
    // on the same disc record.
    void siblingOpened(TLabelDialog* sibling);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The window goes (its question was answered): so does its preview.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTreeExpansion();
    void OpenSibling(LabelKind mode);
    // Prints printout (with the print dialog first when prompt) as the
    // program's busy job.
    void SendToPrinter(TPrintoutZindo& printout, bool prompt);
    void CmPreview() { PrintOrPreview(false); }
    void CmPrint() { PrintOrPreview(true); }
    void CmBooklet() { OpenSibling(LabelKind::Booklet); }
    void CmInlay() { OpenSibling(LabelKind::Inlay); }
    void UpdateCaption();

    SDatentraegerData* disc_;
    std::shared_ptr<SDatentraegerData> keepAlive_;
    std::string sourceName_;
    StoredHandler stored_;
    LabelDesign design_;
    LabelDesignControls* controls_ = nullptr;
    TBitmapButton* previewButton_ = nullptr;
    TBitmapButton* printButton_ = nullptr;
    TBitmapButton* refreshButton_ = nullptr;
    QCheckBox* offset2_ = nullptr;
    QTreeView* tree_ = nullptr;
    LabelTreeModel* treeModel_ = nullptr;
    std::unique_ptr<TPrintoutZindo> currentPrintout_;
    QPointer<TPreviewWindow> preview_;
    bool answered_ = false;
    bool printing_ = false;
    bool closeWhenPrinted_ = false;
};
