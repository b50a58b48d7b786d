#include "catalog/qt/disc_dialog.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/encoding.h"
#include "platform/qt/dialog_button_ids.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/utf8_text.h"
#include "platform/winstr.h"
#include "ui/qt/app_context.h"
#include "ui/qt/control_ids.h"
#include "ui/qt/help_ids.h"
#include "ui/qt/help_key.h"

namespace {

QLineEdit* MakeEdit(QWidget* parent, int id, const char* text, int maxChars) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(ControlName(id));
    edit->setMaxLength(maxChars);
    edit->setText(FromCoreText(text));
    return edit;
}

// One edit's text into its field: no record breakers, cut to maxChars characters.
template <size_t N>
void StoreText(const QLineEdit* edit, char (&field)[N], int maxChars) {
    std::string text = ToCoreText(edit->text());
    ReplaceRecordBreakers(text);
    Utf8CopyCut(field, N, text.c_str(), static_cast<size_t>(maxChars));
}

}  // namespace

TDiscDialog::TDiscDialog(AppContext& context, QWidget* parent, DiscTransfer& transfer)
    : QDialog(parent), context_(context), transfer_(transfer) {
    setObjectName("DLG_DT");
    setWindowTitle(UiText::tr("Edit Disc"));

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* fields = new QFormLayout(frame);
    fields_ = fields;
    name_ = MakeEdit(frame, ControlId::DiscDialog::Name, transfer.Name, DiscTransfer::kNameChars);
    description_ = MakeEdit(frame, ControlId::DiscDialog::Description, transfer.Description,
                            DiscTransfer::kDescriptionChars);
    // Labels with mnemonics; each edit is named after its label.
    auto addRow = [&](const QString& label, QLineEdit* edit) {
        auto* caption = new QLabel(label, frame);
        caption->setBuddy(edit);
        edit->setAccessibleName(QString(label).remove(QLatin1Char('&')));
        fields->addRow(caption, edit);
    };
    addRow(UiText::tr("&Name"), name_);
    addRow(UiText::tr("&Description"), description_);
    name_->setMinimumWidth(fontMetrics().averageCharWidth() * 30);

    auto* ok = new QPushButton(UiText::tr("OK"), this);
    auto* cancel = new QPushButton(UiText::tr("Cancel"), this);
    auto* help = new QPushButton(UiText::tr("Help"), this);
    ok->setObjectName(ControlName(DialogButtonId::Ok));
    cancel->setObjectName(ControlName(DialogButtonId::Cancel));
    help->setObjectName(ControlName(DialogButtonId::Help));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TDiscDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TDiscDialog::reject);
    connect(help, &QPushButton::clicked, this, &TDiscDialog::Help);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    // Always the size its contents ask for, also after AddOption.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TDiscDialog::accept() {
    StoreText(name_, transfer_.Name, DiscTransfer::kNameChars);
    StoreText(description_, transfer_.Description, DiscTransfer::kDescriptionChars);
    QDialog::accept();
}

void TDiscDialog::AddOption(QWidget* option) {
    fields_->addRow(option);
}

void TDiscDialog::Help() {
    context_.ShowHelp(this, HelpTopic::DiscDialog);
}

void TDiscDialog::keyPressEvent(QKeyEvent* event) {
    if (IsHelpKey(event)) {
        Help();
        return;
    }
    QDialog::keyPressEvent(event);
}
