#include "label/qt/label_dialog.h"

#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "catalog/datentraeger_data.h"
#include "catalog/disc_label_design.h"
#include "label/qt/bitmap_button.h"
#include "label/qt/label_design_controls.h"
#include "label/qt/label_tree_model.h"
#include "label/qt/tree_lines_style.h"
#include "label/sheet_settings.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/qt/wait_cursor.h"
#include "render/printout_zindo.h"
#include "render/qt/preview_window.h"
#include "render/qt/print_dialog_stand_in.h"
#include "render/qt/print_engine.h"
#include "render/qt/qpainter_surface.h"
#include "resources/string_table.h"
#include "ui/qt/app_context.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/busy_state.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/control_ids.h"
#include "ui/qt/help_ids.h"
#include "ui/qt/prompter.h"

namespace {

constexpr const char* kDocumentTitle = "Tembroline";
constexpr const char* kSaveQuestion = QT_TRANSLATE_NOOP("UiText", "Wollen Sie die Einstellungen speichern ?");
constexpr int kTreeMinimumHeight = 50;

TBitmapButton* MakeButton(QWidget* parent, int id, BitmapId bitmap, const QString& name) {
    auto* button = new TBitmapButton(parent, id, bitmap);
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

SDatentraegerData* Checked(SDatentraegerData* disc) {
    Q_ASSERT_X(disc, "TLabelDialog", "pADatentraegerData");
    return disc;
}

}  // namespace

TLabelDialog::TLabelDialog(AppContext& context, LabelKind mode, SDatentraegerData* disc,
                           std::string sourceName, StoredHandler stored,
                           std::shared_ptr<SDatentraegerData> keepAlive)
    : WithCommandTable(context),
      disc_(Checked(disc)),
      keepAlive_(std::move(keepAlive)),
      sourceName_(std::move(sourceName)),
      stored_(std::move(stored)),
      design_(mode, disc_->Labels().Format(mode), disc_->Labels().Fonts(mode)) {
    setObjectName(QStringLiteral("LabelDialog"));
    SetHelpContext(HelpTopic::LabelDesign);

    controls_ = new LabelDesignControls(this, design_, context.Prompt(), context.Colors());
    LabelDesignControls& c = *controls_;
    previewButton_ = MakeButton(this, ControlId::LabelDesign::Preview, BitmapId::PrintPreview,
                                UiText::tr("Print preview"));
    printButton_ = MakeButton(this, ControlId::LabelDesign::Print, BitmapId::Print, UiText::tr("Print"));
    refreshButton_ =
        MakeButton(this, ControlId::LabelDesign::Refresh, BitmapId::Refresh, UiText::tr("Refresh"));
    offset2_ = new QCheckBox(UiText::tr("Offset&2"), this);
    offset2_->setObjectName(ControlName(ControlId::LabelDesign::Offset2));
    offset2_->setAccessibleName(UiText::tr("Offset2"));
    offset2_->setVisible(mode == LabelKind::Inlay);

    treeModel_ = new LabelTreeModel(design_.Tree(), this);
    tree_ = new QTreeView(this);
    tree_->setObjectName(ControlName(ControlId::Views::Tree));
    tree_->setAccessibleName(UiText::tr("Directories and files"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setDragEnabled(false);
    tree_->setModel(treeModel_);
    tree_->setMinimumHeight(kTreeMinimumHeight);
    auto* lines = new TreeLinesStyle;
    lines->setParent(tree_);
    tree_->setStyle(lines);

    auto* grid = new QGridLayout;
    auto addTextRow = [&](int row, QLabel* label, QLineEdit* edit, TBitmapButton* button) {
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1, 1, 7);
        grid->addWidget(button, row, 8);
    };
    addTextRow(0, c.titleLabel, c.title, c.titleFont);
    addTextRow(1, c.title2Label, c.title2, c.title2Font);
    addTextRow(2, c.footerLabel, c.footer, c.footerFont);
    grid->addWidget(Separator(this), 3, 0, 1, 9);
    grid->addWidget(c.fontSizeLabel, 4, 0);
    grid->addWidget(c.fontSize, 4, 1);
    grid->addWidget(c.structureFont, 4, 2);
    grid->addWidget(c.lines, 4, 3);
    grid->addWidget(c.columnsLabel, 4, 4, Qt::AlignRight);
    grid->addWidget(c.columns, 4, 5);
    auto* printButtons = new QHBoxLayout;
    printButtons->addWidget(previewButton_);
    printButtons->addWidget(printButton_);
    printButtons->addStretch();
    grid->addLayout(printButtons, 4, 6, 1, 3);
    grid->addWidget(c.filterLabel, 5, 0);
    grid->addWidget(c.filter, 5, 1, 1, 2);
    grid->addWidget(refreshButton_, 5, 3, Qt::AlignLeft);
    grid->addWidget(c.levelsLabel, 5, 4, Qt::AlignRight);
    grid->addWidget(c.levels, 5, 5);
    grid->addWidget(offset2_, 5, 6, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(7, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 6, 2, 2);
    layout->addLayout(grid);
    layout->addWidget(tree_, 1);

    QWidget* order[] = {c.title,    c.titleFont,     c.title2, c.title2Font, c.footer,       c.footerFont,
                        c.fontSize, c.structureFont, c.lines,  c.columns,    previewButton_, printButton_,
                        c.filter,   refreshButton_,  c.levels, offset2_,     tree_};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    resize(qMax(sizeHint().width(), 420), 440);

    connect(controls_, &LabelDesignControls::levelsChosen, this, &TLabelDialog::RefreshTree);
    connect(refreshButton_, &TBitmapButton::command, this, &TLabelDialog::RefreshTree);
    connect(previewButton_, &TBitmapButton::command, this, [this] { PrintOrPreview(false); });
    connect(printButton_, &TBitmapButton::command, this, [this] { PrintOrPreview(true); });
    connect(tree_, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { design_.SetExpanded(LabelTreeModel::NodeOf(index), true); });
    connect(tree_, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { design_.SetExpanded(LabelTreeModel::NodeOf(index), false); });

    controls_->Show();
    RefreshTree();
    c.title->setFocus();
}

TLabelDialog::~TLabelDialog() {
    if (preview_) preview_->close();
}

TLabelDialog* TLabelDialog::Open(AppContext& context, LabelKind mode, SDatentraegerData* disc,
                                 const std::string& sourceName, StoredHandler stored,
                                 std::shared_ptr<SDatentraegerData> keepAlive) {
    auto* dialog = new TLabelDialog(context, mode, disc, sourceName, std::move(stored), std::move(keepAlive));
    const bool booklet = mode == LabelKind::Booklet;
    TBaseMDIChild* child =
        dialog->HostIn(booklet ? UiText::tr("Booklet") : UiText::tr("Inlay"), "DesignWindow");
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->SetChildIcon(booklet ? "ICON_BOOKLET" : "ICON_INLAY");
    dialog->UpdateCaption();
    child->KeepInsideArea();
    dialog->controls_->title->setFocus();
    return dialog;
}

void TLabelDialog::SetSourceName(const std::string& sourceName) {
    sourceName_ = sourceName;
    UpdateCaption();
}

void TLabelDialog::UpdateCaption() {
    SetCaptionRes(Mode() == LabelKind::Booklet ? StringId::BookletCaption : StringId::InlayCaption,
                  disc_->Name(), sourceName_.c_str());
    if (QWidget* child = HostingChild()) setAccessibleName(child->windowTitle());
}

void TLabelDialog::RefreshTree() {
    BringChildToTop();
    WaitCursor wait;
    const LabelDesign::Refreshed done = design_.RefreshTree(RecordsOf(disc_->Entries.get()), disc_->Name());
    if (done.levelsCorrected) controls_->ShowLevels();
    if (done.rebuilt || done.levelsApplied) {
        // A reset view only records expansions until it lays itself out again.
        treeModel_->Reset();
        ShowTreeExpansion();
    }
}

void TLabelDialog::ShowTreeExpansion() {
    const LabelTree& tree = design_.Tree();
    for (int32_t node = 0; node < tree.NodeCount(); ++node)
        if (tree.GetNode(node).expanded && tree.ChildCount(node) > 0)
            tree_->setExpanded(treeModel_->IndexOf(node), true);
}

void TLabelDialog::PrintOrPreview(bool print) {
    QPrinter& printer = Context().Printer();
    const SheetSettings& sheet = Context().Sheet();
    const int32_t screenDpi = logicalDpiY();
    auto makePrintout = [&] {
        WaitCursor wait;
        return std::make_unique<TPrintoutZindo>(
            kDocumentTitle,
            design_.BuildPrintJob(sheet, Context().Colors(), screenDpi,
                                  QPainterSurface::CapsOf(&printer).logPixelsY, offset2_->isChecked()));
    };
    std::unique_ptr<TPrintoutZindo> printout = makePrintout();
    const int32_t printerDpi = QPainterSurface::CapsOf(&printer).logPixelsY;
    if (print && !RunPrintDialog(Context().Prompt(), this, printer, *printout)) return;
    RecommendOrientation(
        Context().Prompt(), this, printer,
        LabelDesign::WantsLandscape(Mode(), sheet) ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Another printer chosen in the dialog scales the fonts differently.
    if (QPainterSurface::CapsOf(&printer).logPixelsY != printerDpi) printout = makePrintout();
    if (print) {
        SendToPrinter(*printout, false);
        return;
    }
    // The previous pages stay alive until the preview has the new ones.
    if (!preview_) {
        preview_ = new TPreviewWindow(Context(), printout.get());
        TBaseMDIChild* child = HostingChild();
        preview_->AttachOwner(this, child && child->isMaximized());
        preview_->show();
    } else {
        preview_->ReplacePrintout(printout.get());
    }
    currentPrintout_ = std::move(printout);
}

void TLabelDialog::PrintCurrent() {
    if (currentPrintout_) SendToPrinter(*currentPrintout_, true);
}

void TLabelDialog::SendToPrinter(TPrintoutZindo& printout, bool prompt) {
    printing_ = true;
    {
        BusyState::Job busy(Context().Busy(), "A label is being printed.");
        Print(Context().Prompt(), this, Context().Printer(), printout, prompt);
    }
    printing_ = false;
    if (!closeWhenPrinted_) return;
    closeWhenPrinted_ = false;
    // Asked to close during the job: now it may, off the job's stack.
    QPointer<TBaseMDIChild> child = HostingChild();
    QTimer::singleShot(0, this, [child] {
        if (child) child->close();
    });
}

TPreviewWindow* TLabelDialog::Preview() const {
    return preview_.data();
}

void TLabelDialog::PreviewClosed() {
    preview_ = nullptr;
    // Once the area has let the preview go, this design window takes the focus
    // again rather than whichever child the area would activate next.
    QTimer::singleShot(0, this, [this] {
        if (HostingChild() && HostingChild()->isVisible()) BringChildToTop();
    });
}

bool TLabelDialog::CanClose() {
    if (printing_) {
        closeWhenPrinted_ = true;
        return false;
    }
    if (answered_) return true;
    answered_ = true;
    if (design_.AsksToSave(disc_->Name())) {
        const QWidget* child = HostingChild();
        const std::string caption = child ? ToCoreText(child->windowTitle()) : std::string();
        if (Context().Prompt().Message(this, kSaveQuestion, caption,
                                       MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion) == IdYes) {
            StoreLabelDesign(*disc_, design_);
            if (stored_) stored_();
        }
    }
    return true;
}

const CommandTable<TLabelDialog>& TLabelDialog::Commands() {
    static const CommandTable<TLabelDialog> table{
        {CommandId::PrintPreview, &TLabelDialog::CmPreview},
        {CommandId::Print, &TLabelDialog::CmPrint},
        {CommandId::Booklet, &TLabelDialog::CmBooklet},
        {CommandId::Inlay, &TLabelDialog::CmInlay},
    };
    return table;
}

void TLabelDialog::OpenSibling(LabelKind mode) {
    emit siblingOpened(Open(Context(), mode, disc_, sourceName_, stored_, keepAlive_));
}

void TLabelDialog::closeEvent(QCloseEvent* event) {
    if (preview_) preview_->close();
    TMDIDialog::closeEvent(event);
}

void TLabelDialog::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window (command 1) refreshes the tree.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        RefreshTree();
        return;
    }
    TMDIDialog::keyPressEvent(event);
}
