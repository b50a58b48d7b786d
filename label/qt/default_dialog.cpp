#include "label/qt/default_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/encoding.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/help_request.h"
#include "ui/qt/help_ids.h"
#include "platform/qt/qt_text.h"
#include "platform/winstr.h"
#include "resources/string_table.h"
#include "label/combo_selection.h"
#include "label/font_height.h"
#include "label/qt/bitmap_button.h"
#include "label/qt/font_chooser.h"

namespace {

constexpr int kFontBitmap = 550;

std::vector<std::string> Entries(const QComboBox* box) {
    std::vector<std::string> entries;
    for (int i = 0; i < box->count(); ++i) entries.push_back(ToCp1252(box->itemText(i)));
    return entries;
}

// Selects the entry found for stored; with none, the box shows fallback.
void ShowSelection(QComboBox* box, int index, const QString& fallback) {
    box->setCurrentIndex(index);
    if (index < 0 && box->isEditable()) box->setEditText(fallback);
    if (box->lineEdit()) box->lineEdit()->deselect();
}

void FillNumbers(QComboBox* box, int first, int last) {
    for (int n = first; n <= last; ++n) box->addItem(QString::number(n));
}

QComboBox* MakeCombo(QWidget* parent, int id, bool editable, int limit) {
    auto* box = new QComboBox(parent);
    box->setObjectName(ControlName(id));
    box->setEditable(editable);
    if (editable) {
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(limit);
    }
    return box;
}

// Stored text from a widget: CP1252, without characters that break records, cut to the field.
template <size_t N>
void StoreText(char (&field)[N], const QString& text) {
    std::string stored = ToCp1252(text);
    ReplaceRecordBreakers(stored);
    CopyCut(field, stored.c_str());
}

}  // namespace

TDefaultDialog::TDefaultDialog(QWidget* parent, LabelKind mode, STFonts* fonts, STPrintDefault& format)
    : QDialog(parent), mode_(mode), fonts_(fonts), format_(format) {
    setWindowTitle(FromCp1252(ResourceString(mode == LabelKind::Booklet ? StringId::DefaultBookletCaption
                                                                        : StringId::DefaultInlayCaption)));

    auto* grid = new QGridLayout;
    auto addTextRow = [&](int row, const char* label, int editId, int buttonId, FontElement element) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(ControlName(editId));
        edit->setMaxLength(200);
        auto* caption = new QLabel(QString::fromLatin1(label), this);
        caption->setBuddy(edit);
        auto* button = new TBitmapButton(this, buttonId, kFontBitmap);
        connect(button, &TBitmapButton::command, this, [this, element] { ChooseElementFont(element); });
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1, 1, 6);
        grid->addWidget(button, row, 7);
        return edit;
    };
    title_ = addTextRow(0, "Title", 230, 210, Title);
    title2_ = addTextRow(1, "Title/Border", 231, 211, Title2);
    footer_ = addTextRow(2, "Footer", 232, 212, Footer);

    auto* upperLine = new QFrame(this);
    upperLine->setFrameShape(QFrame::HLine);
    upperLine->setFrameShadow(QFrame::Sunken);
    grid->addWidget(upperLine, 3, 0, 1, 8);

    fontSize_ = MakeCombo(this, 241, true, 3);
    FillNumbers(fontSize_, 4, 12);
    auto* structureButton = new TBitmapButton(this, 213, kFontBitmap);
    connect(structureButton, &TBitmapButton::command, this, &TDefaultDialog::ChooseStructureFont);
    lines_ = new QCheckBox(QStringLiteral("Lines"), this);
    lines_->setObjectName(ControlName(250));
    columns_ = MakeCombo(this, 242, true, 2);
    FillNumbers(columns_, 1, 6);

    auto* fontSizeLabel = new QLabel(QStringLiteral("Font size"), this);
    fontSizeLabel->setBuddy(fontSize_);
    auto* columnsLabel = new QLabel(QStringLiteral("Columns"), this);
    columnsLabel->setBuddy(columns_);
    grid->addWidget(fontSizeLabel, 4, 0);
    grid->addWidget(fontSize_, 4, 1);
    grid->addWidget(structureButton, 4, 2);
    grid->addWidget(lines_, 4, 3);
    grid->addWidget(columnsLabel, 4, 5, Qt::AlignRight);
    grid->addWidget(columns_, 4, 6, 1, 2);

    filter_ = MakeCombo(this, 243, true, 30);
    std::vector<std::string> filters = {ResourceString(StringId::DirectoriesOnly), "*.*", "*.exe",
                                        "*.txt;*.doc"};
    std::stable_sort(filters.begin(), filters.end(), [](const std::string& a, const std::string& b) {
        return CompareNoCaseAscii(a.c_str(), b.c_str()) < 0;
    });
    for (const std::string& f : filters) filter_->addItem(FromCp1252(f));
    levels_ = MakeCombo(this, 244, false, 2);
    FillNumbers(levels_, 1, 10);

    auto* filterLabel = new QLabel(QStringLiteral("Filter"), this);
    filterLabel->setBuddy(filter_);
    auto* levelsLabel = new QLabel(QStringLiteral("Levels"), this);
    levelsLabel->setBuddy(levels_);
    grid->addWidget(filterLabel, 5, 0);
    grid->addWidget(filter_, 5, 1, 1, 4);
    grid->addWidget(levelsLabel, 5, 5, Qt::AlignRight);
    grid->addWidget(levels_, 5, 6, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    auto* lowerLine = new QFrame(this);
    lowerLine->setFrameShape(QFrame::HLine);
    lowerLine->setFrameShadow(QFrame::Sunken);

    QDialogButtonBox* buttons = AddOkCancelHelp(this, [this] { Help(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(lowerLine);
    layout->addWidget(buttons);
    setMinimumWidth(480);

    // Fill the controls from the record.
    title_->setText(FromCp1252(format_.Titel));
    title2_->setText(FromCp1252(format_.Titel2));
    footer_->setText(FromCp1252(format_.Fusszeile));
    ShowSelection(fontSize_, FindEntryBeginning(Entries(fontSize_), format_.Schriftgrad),
                  FromCp1252(format_.Schriftgrad));
    ShowSelection(columns_, FindEntryBeginning(Entries(columns_), format_.Spalten), QString());
    ShowSelection(filter_, FindEntryBeginning(Entries(filter_), format_.Dateien), QString());
    ShowSelection(levels_, FindEntryEqual(Entries(levels_), format_.Tiefe), QString());
    lines_->setChecked(true);  // opens ticked whatever the record holds
}

void TDefaultDialog::ChooseElementFont(FontElement element) {
    if (!fonts_) return;
    FontSpec chosen = fonts_->Fonts[element];
    if (ChooseFont(this, chosen, logicalDpiY())) fonts_->Fonts[element] = chosen;
}

void TDefaultDialog::ChooseStructureFont() {
    if (fonts_) {
        const int dpi = logicalDpiY();
        FontSpec& structure = fonts_->Fonts[Structure];
        // The typed size counts even when the choice is then cancelled.
        structure.LogFont.lfHeight =
            PointsToHeight(ParseDecimal32(ToCp1252(fontSize_->currentText()).c_str()), dpi);
        FontSpec chosen = structure;
        if (ChooseFont(this, chosen, dpi)) {
            structure = chosen;
            fontSize_->setEditText(QString::number(HeightToPoints(structure.LogFont.lfHeight, dpi)));
            fontSize_->lineEdit()->deselect();
        }
    }
    columns_->setFocus();
}

void TDefaultDialog::accept() {
    StoreText(format_.Titel, title_->text());
    StoreText(format_.Titel2, title2_->text());
    StoreText(format_.Fusszeile, footer_->text());
    StoreText(format_.Schriftgrad, fontSize_->currentText());
    StoreText(format_.Spalten, columns_->currentText());
    StoreText(format_.Dateien, filter_->currentText());
    StoreText(format_.Tiefe, levels_->currentText());
    format_.Linien = lines_->isChecked() ? 1 : 0;
    QDialog::accept();
}

void TDefaultDialog::Help() {
    RequestHelp(this, HelpTopic::LabelProperties);
}
