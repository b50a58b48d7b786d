#include "search/qt/suchen_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "search/search_settings.h"
#include "ui/qt/app_context.h"
#include "ui/qt/control_ids.h"
#include "ui/qt/help_ids.h"

namespace {}  // namespace

TSuchenDialog::TSuchenDialog(AppContext& context, SearchSettings& settings, QWidget* parent)
    : QDialog(parent), context_(context), settings_(settings) {
    setObjectName(QStringLiteral("DLG_SUCHEN"));
    setWindowTitle(UiText::tr("Search"));
    auto* layout = new QVBoxLayout(this);

    auto* label = new QLabel(UiText::tr("Search for :"), this);
    text_ = new QComboBox(this);
    text_->setObjectName(ControlName(ControlId::SearchDialog::Text));
    text_->setEditable(true);
    text_->setInsertPolicy(QComboBox::NoInsert);
    text_->lineEdit()->setMaxLength(static_cast<int>(SearchQuery::kTextChars));
    text_->setAccessibleName(UiText::tr("Search for"));
    label->setBuddy(text_);
    // The history is kept sorted, so the box shows it in its order.
    for (const std::string& entry : settings_.History) text_->addItem(FromCoreText(entry));
    text_->setCurrentIndex(-1);
    text_->setEditText(FromCoreText(settings_.Selection));
    layout->addWidget(label);
    layout->addWidget(text_);

    auto* options = new QGroupBox(UiText::tr("Options"), this);
    options->setObjectName(ControlName(ControlId::SearchDialog::Options));
    auto* optionsLayout = new QVBoxLayout(options);
    fileNames_ = new QCheckBox(UiText::tr("Search in file names"), options);
    fileNames_->setObjectName(ControlName(ControlId::SearchDialog::FileNames));
    fileNames_->setChecked(settings_.FileNames);
    directoryNames_ = new QCheckBox(UiText::tr("Search in directory names"), options);
    directoryNames_->setObjectName(ControlName(ControlId::SearchDialog::DirectoryNames));
    directoryNames_->setChecked(settings_.DirectoryNames);
    optionsLayout->addWidget(fileNames_);
    optionsLayout->addWidget(directoryNames_);
    layout->addWidget(options);

    layout->addWidget(AddOkCancelHelp(this, [this] { context_.ShowHelp(this, HelpTopic::Search); }));
    text_->setFocus();
}

std::string TSuchenDialog::Text() const {
    return ToCoreText(text_->currentText());
}

void TSuchenDialog::accept() {
    settings_.FileNames = fileNames_->isChecked();
    settings_.DirectoryNames = directoryNames_->isChecked();
    QDialog::accept();
}
