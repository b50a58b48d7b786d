#include "render/qt/opt_dialog.h"

#include <iterator>
#include <vector>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "render/qt/print_engine.h"
#include "render/test_sheet_printout.h"
#include "ui/qt/app_context.h"
#include "ui/qt/control_ids.h"
#include "ui/qt/help_ids.h"

namespace {

constexpr int kMaxChars = SheetSettings::kTextSize - 1;

struct EditRow {
    SheetField field;
    int id;
    const char* label;  // with its mnemonic
    const char* hint;   // range of a size, null for an offset
};

using namespace ControlId::FormSetup;

// Sizes in the left column, offsets in the right one: the order of the tab chain.
const EditRow kSizeRows[] = {
    {SheetField::BookletWidth, BookletWidth, QT_TRANSLATE_NOOP("UiText", "Booklet &width (mm)"),
     "(118.0 mm - 122.0 mm)"},
    {SheetField::BookletHeight, BookletHeight, QT_TRANSLATE_NOOP("UiText", "Booklet h&eight (mm)"),
     "(118.0 mm - 122.0 mm)"},
    {SheetField::InlayWidth, InlayWidth, QT_TRANSLATE_NOOP("UiText", "Inlay wi&dth (mm)"),
     "(148.0 mm - 154.0 mm)"},
    {SheetField::InlayHeight, InlayHeight, QT_TRANSLATE_NOOP("UiText", "Inlay hei&ght (mm)"),
     "(116.0 mm - 120.0 mm)"},
    {SheetField::SpineWidth, SpineWidth, QT_TRANSLATE_NOOP("UiText", "Inlay &border width (mm)"),
     "(6.0 mm - 8.0 mm)"},
};
const EditRow kOffsetRows[] = {
    {SheetField::BookletX, BookletOffsetX, QT_TRANSLATE_NOOP("UiText", "Booklet offset &X (mm)"), nullptr},
    {SheetField::BookletY, BookletOffsetY, QT_TRANSLATE_NOOP("UiText", "Booklet offset &Y (mm)"), nullptr},
    {SheetField::InlayX, InlayOffsetX, QT_TRANSLATE_NOOP("UiText", "Inlay offset &1 X (mm)"), nullptr},
    {SheetField::InlayY, InlayOffsetY, QT_TRANSLATE_NOOP("UiText", "&Inlay offset 1 Y (mm)"), nullptr},
    {SheetField::Inlay2X, Inlay2OffsetX, QT_TRANSLATE_NOOP("UiText", "Inlay offset &2 X (mm)"), nullptr},
    {SheetField::Inlay2Y, Inlay2OffsetY, QT_TRANSLATE_NOOP("UiText", "I&nlay offset 2 Y (mm)"), nullptr},
};

QString WithoutMnemonic(const char* text) {
    return UiText::tr(text).remove(QLatin1Char('&'));
}

}  // namespace

TOptDialog::TOptDialog(AppContext& context, QWidget* parent, SheetSettings& settings)
    : QDialog(parent), context_(context), settings_(settings) {
    setWindowTitle(UiText::tr("Properties"));

    const int editWidth = fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")) + 12;
    std::vector<QWidget*> tabChain;
    auto makeRows = [&](const EditRow* rows, int count, QGridLayout* grid) {
        for (int r = 0; r < count; ++r) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(ControlName(rows[r].id));
            edit->setMaxLength(kMaxChars);
            edit->setFixedWidth(editWidth);
            edit->setAccessibleName(WithoutMnemonic(rows[r].label));
            if (rows[r].hint) edit->setAccessibleDescription(QString::fromLatin1(rows[r].hint));
            edits_[static_cast<int>(rows[r].field)] = edit;
            tabChain.push_back(edit);
            auto* label = new QLabel(UiText::tr(rows[r].label), this);
            label->setBuddy(edit);
            grid->addWidget(label, r, 0);
            grid->addWidget(edit, r, 1);
            if (rows[r].hint) grid->addWidget(new QLabel(UiText::tr(rows[r].hint), this), r, 2);
        }
    };
    auto* sizes = new QGridLayout;
    makeRows(kSizeRows, static_cast<int>(std::size(kSizeRows)), sizes);
    auto* offsets = new QGridLayout;
    makeRows(kOffsetRows, static_cast<int>(std::size(kOffsetRows)), offsets);

    printFrame_ = new QCheckBox(UiText::tr("Print frame"), this);
    printFrame_->setObjectName(ControlName(PrintFrame));
    twoPages_ = new QCheckBox(UiText::tr("Double sided booklet (landscape)"), this);
    twoPages_->setObjectName(ControlName(TwoPages));
    tabChain.push_back(printFrame_);
    tabChain.push_back(twoPages_);
    sizes->addWidget(printFrame_, 6, 0, 1, 3);
    sizes->addWidget(twoPages_, 7, 0, 1, 3);
    sizes->setRowStretch(8, 1);
    offsets->setRowStretch(6, 1);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    auto* fields = new QHBoxLayout;
    fields->addLayout(sizes);
    fields->addSpacing(8);
    fields->addWidget(separator);
    fields->addSpacing(8);
    fields->addLayout(offsets);

    auto* testButtons = new QHBoxLayout;
    const struct {
        SheetPosition position;
        int id;
        const char* text;
    } tests[] = {{SheetPosition::Booklet, TestBooklet, QT_TRANSLATE_NOOP("UiText", "Print test booklet")},
                 {SheetPosition::Inlay1, TestInlay1, QT_TRANSLATE_NOOP("UiText", "Print test inlay 1")},
                 {SheetPosition::Inlay2, TestInlay2, QT_TRANSLATE_NOOP("UiText", "Print test inlay 2")}};
    for (const auto& test : tests) {
        auto* button = new QPushButton(UiText::tr(test.text), this);
        button->setObjectName(ControlName(test.id));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, position = test.position] { PrintTestSheet(position); });
        testButtons->addWidget(button);
        tabChain.push_back(button);
    }
    testButtons->addStretch(1);

    QDialogButtonBox* buttons = AddOkCancelHelp(this, [this] { Help(); });
    // The button box keeps its own buttons in the order it shows them.
    tabChain.push_back(buttons);
    for (size_t i = 1; i < tabChain.size(); ++i) setTabOrder(tabChain[i - 1], tabChain[i]);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(line);
    layout->addLayout(testButtons);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    shownTexts_ = SheetTexts(settings_);
    ShowTexts(shownTexts_);
    printFrame_->setChecked(settings_.PrintFrame == 1);
    twoPages_->setChecked(settings_.BookletTwoPages == 1);
}

SheetFieldTexts TOptDialog::CurrentTexts() const {
    SheetFieldTexts texts;
    for (int i = 0; i < SheetSettings::kTextCount; ++i) texts[i] = ToCoreText(edits_[i]->text());
    return texts;
}

void TOptDialog::ShowTexts(const SheetFieldTexts& texts) {
    for (int i = 0; i < SheetSettings::kTextCount; ++i) edits_[i]->setText(FromCoreText(texts[i]));
}

void TOptDialog::NormalizeSheetFields() {
    SheetFieldTexts texts = CurrentTexts();
    NormalizeChangedSheetFields(texts, shownTexts_);
    ShowTexts(texts);
}

void TOptDialog::PrintTestSheet(SheetPosition position) {
    NormalizeSheetFields();
    const SheetGeometry geometry =
        TestSheetGeometryFromTexts(CurrentTexts(), position, twoPages_->isChecked());
    QPrinter& printer = context_.Printer();
    RecommendOrientation(context_.Prompt(), this, printer,
                         geometry.TwoPanels ? QPageLayout::Landscape : QPageLayout::Portrait);
    TPrintoutZindoTest printout(TestSheetTitle(position), geometry);
    Print(context_.Prompt(), this, printer, printout, true);
}

std::optional<SheetField> TOptDialog::FieldOfControl(int controlId) {
    for (const EditRow& row : kSizeRows)
        if (row.id == controlId) return row.field;
    for (const EditRow& row : kOffsetRows)
        if (row.id == controlId) return row.field;
    return std::nullopt;
}

void TOptDialog::accept() {
    NormalizeSheetFields();
    StoreSheetTexts(CurrentTexts(), settings_);
    settings_.PrintFrame = printFrame_->isChecked() ? 1 : 0;
    settings_.BookletTwoPages = twoPages_->isChecked() ? 1 : 0;
    QDialog::accept();
}

void TOptDialog::Help() {
    NormalizeSheetFields();
    context_.ShowHelp(this, HelpTopic::FormSetup);
}
