#include "catalog/qt/dt_neu_dialog.h"

#include <QCheckBox>
#include <QLineEdit>

#include "catalog/disc_image_reader.h"
#include "catalog/disc_name.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "resources/string_table.h"
#include "ui/qt/app_context.h"

namespace {
TDTNeuDialog::VolumeLabelReader& Reader() {
    static TDTNeuDialog::VolumeLabelReader reader = SourceVolumeLabel;
    return reader;
}
}  // namespace

TDTNeuDialog::VolumeLabelReader TDTNeuDialog::SetVolumeLabelReader(VolumeLabelReader reader) {
    VolumeLabelReader previous = std::move(Reader());
    Reader() = reader ? std::move(reader) : VolumeLabelReader(SourceVolumeLabel);
    return previous;
}

TDTNeuDialog::TDTNeuDialog(AppContext& context, QWidget* parent, const std::string& rootPath,
                           DiscTransfer& transfer)
    : TDiscDialog(context, parent, transfer), context_(context), rootPath_(rootPath) {
    setWindowTitle(FromCoreText(ResourceString(StringId::NewDiscCaption)) +
                   FromCoreText(ShownPath(rootPath_)));
    // The name is proposed anew each time the dialog comes up; the description stays.
    NameEdit()->setText(FromCoreText(ProposedNameFor(rootPath_, Reader())));
    // Archives are looked into on a folder only, not inside a disc image.
    listArchives_ = new QCheckBox(UiText::tr("List &archive contents"), this);
    listArchives_->setObjectName(QStringLiteral("ListArchives"));
    listArchives_->setAccessibleName(UiText::tr("List archive contents"));
    listArchives_->setToolTip(
        UiText::tr("Record each zip, 7z, tar or rar file as a folder holding its entries"));
    listArchives_->setChecked(context_.Remembered(kListArchivesKey) == "1");
    listArchives_->setVisible(!DiscImageReader::IsImageFile(rootPath_));
    AddOption(listArchives_);
}

bool TDTNeuDialog::ListArchives() const {
    return !listArchives_->isHidden() && listArchives_->isChecked();
}

void TDTNeuDialog::accept() {
    if (!listArchives_->isHidden())
        context_.Remember(kListArchivesKey, listArchives_->isChecked() ? "1" : "0");
    TDiscDialog::accept();
}

void TDTNeuDialog::showEvent(QShowEvent* event) {
    TDiscDialog::showEvent(event);
    NameEdit()->setFocus();
}
