#include "label/qt/default_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "label/qt/bitmap_button.h"
#include "label/qt/label_design_controls.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "resources/string_table.h"
#include "ui/qt/app_context.h"
#include "ui/qt/help_ids.h"

namespace {

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

TDefaultDialog::TDefaultDialog(AppContext& context, QWidget* parent, LabelKind mode, STFonts* fonts,
                               STPrintDefault& format)
    : QDialog(parent),
      context_(context),
      fonts_(fonts),
      format_(format),
      design_(mode, format, fonts ? *fonts : FontSet()) {
    setWindowTitle(FromCoreText(ResourceString(mode == LabelKind::Booklet ? StringId::DefaultBookletCaption
                                                                          : StringId::DefaultInlayCaption)));
    controls_ = new LabelDesignControls(this, design_, context_.Prompt(), context_.Colors());
    LabelDesignControls& c = *controls_;
    // The font buttons change the referenced set at once.
    connect(controls_, &LabelDesignControls::fontsTouched, this, [this] {
        if (fonts_) static_cast<FontSet&>(*fonts_) = design_.Fonts();
    });

    auto* grid = new QGridLayout;
    auto addTextRow = [&](int row, QLabel* label, QLineEdit* edit, TBitmapButton* button) {
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1, 1, 6);
        grid->addWidget(button, row, 7);
    };
    addTextRow(0, c.titleLabel, c.title, c.titleFont);
    addTextRow(1, c.title2Label, c.title2, c.title2Font);
    addTextRow(2, c.footerLabel, c.footer, c.footerFont);
    grid->addWidget(Separator(this), 3, 0, 1, 8);
    grid->addWidget(c.fontSizeLabel, 4, 0);
    grid->addWidget(c.fontSize, 4, 1);
    grid->addWidget(c.structureFont, 4, 2);
    grid->addWidget(c.lines, 4, 3);
    grid->addWidget(c.columnsLabel, 4, 5, Qt::AlignRight);
    grid->addWidget(c.columns, 4, 6, 1, 2);
    grid->addWidget(c.filterLabel, 5, 0);
    grid->addWidget(c.filter, 5, 1, 1, 4);
    grid->addWidget(c.levelsLabel, 5, 5, Qt::AlignRight);
    grid->addWidget(c.levels, 5, 6, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    QDialogButtonBox* buttons = AddOkCancelHelp(this, [this] { Help(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Separator(this));
    layout->addWidget(buttons);
    setMinimumWidth(480);

    // Tab order follows the layout: rows from the top, then the buttons.
    QWidget* order[] = {c.title,
                        c.titleFont,
                        c.title2,
                        c.title2Font,
                        c.footer,
                        c.footerFont,
                        c.fontSize,
                        c.structureFont,
                        c.lines,
                        c.columns,
                        c.filter,
                        c.levels,
                        buttons->button(QDialogButtonBox::Ok),
                        buttons->button(QDialogButtonBox::Cancel),
                        buttons->button(QDialogButtonBox::Help)};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    controls_->Show();
}

void TDefaultDialog::accept() {
    design_.StoreInto(format_);
    QDialog::accept();
}

void TDefaultDialog::Help() {
    context_.ShowHelp(this, HelpTopic::LabelProperties);
}
