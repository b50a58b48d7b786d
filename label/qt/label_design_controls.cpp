#include "label/qt/label_design_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "label/qt/bitmap_button.h"
#include "label/qt/font_chooser.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/named_combo_accessible.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "ui/qt/control_ids.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// An editable box takes a typed text as typed: no completion, no insertion,
// and only an exact entry is selected when editing ends.
QComboBox* MakeBox(QWidget* parent, int id, LabelControl control, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(ControlName(id));
    box->setAccessibleName(name);
    const bool editable = control != LabelControl::Levels;
    box->setEditable(editable);
    if (editable) {
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->lineEdit()->setMaxLength(static_cast<int>(LabelDesign::Limit(control)));
        box->lineEdit()->setAccessibleName(name);
    }
    for (const std::string& entry : LabelDesign::Entries(control)) box->addItem(FromCoreText(entry));
    return box;
}

TBitmapButton* MakeFontButton(QWidget* parent, int id, const QString& name) {
    auto* button = new TBitmapButton(parent, id, BitmapId::Font);
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}

}  // namespace

LabelDesignControls::LabelDesignControls(QWidget* parent, LabelDesign& design, Prompter& prompter,
                                         const SystemColors& colors)
    : QObject(parent), parent_(parent), design_(design), prompter_(prompter), colors_(colors) {
    InstallNamedComboAccessible();
    namespace Id = ControlId::LabelDesign;
    auto makeEdit = [&](int id, const QString& name) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(ControlName(id));
        edit->setMaxLength(static_cast<int>(LabelDesign::Limit(LabelControl::Title)));
        edit->setAccessibleName(name);
        return edit;
    };
    // Created in the order of the layout, which is the tab order.
    title = makeEdit(Id::Title, UiText::tr("Title"));
    titleFont = MakeFontButton(parent, Id::TitleFont, UiText::tr("Title font"));
    title2 = makeEdit(Id::Title2, UiText::tr("Title/Border"));
    title2Font = MakeFontButton(parent, Id::Title2Font, UiText::tr("Title/Border font"));
    footer = makeEdit(Id::Footer, UiText::tr("Footer"));
    footerFont = MakeFontButton(parent, Id::FooterFont, UiText::tr("Footer font"));
    fontSize = MakeBox(parent, Id::FontSize, LabelControl::FontSize, UiText::tr("Font size"));
    structureFont = MakeFontButton(parent, Id::StructureFont, UiText::tr("Listing font"));
    lines = new QCheckBox(UiText::tr("&Lines"), parent);
    lines->setObjectName(ControlName(Id::Lines));
    lines->setAccessibleName(UiText::tr("Lines"));
    columns = MakeBox(parent, Id::Columns, LabelControl::Columns, UiText::tr("Columns"));
    filter = MakeBox(parent, Id::Filter, LabelControl::Filter, UiText::tr("Filter"));
    levels = MakeBox(parent, Id::Levels, LabelControl::Levels, UiText::tr("Levels"));

    titleLabel = MakeLabel(parent, UiText::tr("&Title"), title);
    title2Label = MakeLabel(parent, UiText::tr("Title/&Border"), title2);
    footerLabel = MakeLabel(parent, UiText::tr("&Footer"), footer);
    fontSizeLabel = MakeLabel(parent, UiText::tr("Font si&ze"), fontSize);
    columnsLabel = MakeLabel(parent, UiText::tr("&Columns"), columns);
    filterLabel = MakeLabel(parent, UiText::tr("F&ilter"), filter);
    levelsLabel = MakeLabel(parent, UiText::tr("Le&vels"), levels);

    auto bindEdit = [this](QLineEdit* edit, LabelControl control) {
        connect(edit, &QLineEdit::textChanged, this, [this, control](const QString& text) {
            if (!showing_) design_.SetText(control, ToCoreText(text));
        });
    };
    bindEdit(title, LabelControl::Title);
    bindEdit(title2, LabelControl::Title2);
    bindEdit(footer, LabelControl::Footer);
    auto bindBox = [this](QComboBox* box, LabelControl control) {
        connect(box, &QComboBox::editTextChanged, this, [this, control](const QString& text) {
            if (!showing_) design_.SetText(control, ToCoreText(text));
        });
    };
    bindBox(fontSize, LabelControl::FontSize);
    bindBox(columns, LabelControl::Columns);
    bindBox(filter, LabelControl::Filter);
    connect(levels, &QComboBox::currentIndexChanged, this, [this] {
        if (showing_) return;
        design_.SetText(LabelControl::Levels, ToCoreText(levels->currentText()));
        emit levelsChosen();
    });
    connect(lines, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_) design_.SetLines(on);
    });
    connect(titleFont, &TBitmapButton::command, this, [this] { ChooseElementFont(Title); });
    connect(title2Font, &TBitmapButton::command, this, [this] { ChooseElementFont(Title2); });
    connect(footerFont, &TBitmapButton::command, this, [this] { ChooseElementFont(Footer); });
    connect(structureFont, &TBitmapButton::command, this, &LabelDesignControls::ChooseStructureFont);
}

void LabelDesignControls::ShowBox(QComboBox* box, LabelControl control) {
    const int index = design_.Selection(control);
    box->setCurrentIndex(index);
    if (box->isEditable()) {
        if (index < 0) box->setEditText(FromCoreText(design_.Text(control)));
        box->lineEdit()->deselect();
    }
}

void LabelDesignControls::Show() {
    showing_ = true;
    title->setText(FromCoreText(design_.Text(LabelControl::Title)));
    title2->setText(FromCoreText(design_.Text(LabelControl::Title2)));
    footer->setText(FromCoreText(design_.Text(LabelControl::Footer)));
    ShowBox(fontSize, LabelControl::FontSize);
    ShowBox(columns, LabelControl::Columns);
    ShowBox(filter, LabelControl::Filter);
    ShowBox(levels, LabelControl::Levels);
    lines->setChecked(design_.Lines());
    showing_ = false;
}

void LabelDesignControls::ShowLevels() {
    showing_ = true;
    ShowBox(levels, LabelControl::Levels);
    showing_ = false;
}

void LabelDesignControls::ChooseElementFont(FontElement element) {
    FontSpec chosen = design_.Fonts().Fonts[element];
    if (ChooseFont(prompter_, parent_, chosen, parent_->logicalDpiY(), colors_))
        design_.SetFont(element, chosen);
    emit fontsTouched();
}

void LabelDesignControls::ChooseStructureFont() {
    const int dpi = parent_->logicalDpiY();
    FontSpec chosen = design_.StructureFontForChooser(dpi);
    if (ChooseFont(prompter_, parent_, chosen, dpi, colors_)) {
        design_.SetStructureFont(chosen, dpi);
        showing_ = true;
        ShowBox(fontSize, LabelControl::FontSize);
        showing_ = false;
    }
    emit fontsTouched();
    columns->setFocus();
}
