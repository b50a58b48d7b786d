#include "catalog/qt/dt_neu_dialog.h"

#include <QLineEdit>

#include "catalog/disc_name.h"
#include "platform/qt/qt_text.h"
#include "resources/string_table.h"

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
    : TDiscDialog(context, parent, transfer), rootPath_(rootPath) {
    setWindowTitle(FromCoreText(ResourceString(StringId::NewDiscCaption)) +
                   FromCoreText(ShownPath(rootPath_)));
    // The name is proposed anew each time the dialog comes up; the description stays.
    NameEdit()->setText(FromCoreText(ProposedNameFor(rootPath_, Reader())));
}

void TDTNeuDialog::showEvent(QShowEvent* event) {
    TDiscDialog::showEvent(event);
    NameEdit()->setFocus();
}
