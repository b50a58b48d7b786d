#include "platform/qt/disc_source_chooser.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"

namespace {

QString MediumText(const MountedMedium& medium) {
    QString label = medium.Label.empty() ? UiText::tr("(no label)") : FromCoreText(medium.Label);
    double used = medium.Used.empty() ? 0.0 : std::stod(medium.Used) / (1024.0 * 1024.0);
    return UiText::tr("%1 %2   %3   %4 MB used")
        .arg(medium.Optical ? UiText::tr("Disc") : UiText::tr("Medium"), label,
             FromNativePath(medium.MountPoint), QString::number(used, 'f', 1));
}

}  // namespace

TDiscSourceChooser::TDiscSourceChooser(QWidget* owner, const QString& title, std::vector<MountedMedium> media)
    : QDialog(owner), media_(std::move(media)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(media_.empty() ? UiText::tr("No removable medium or disc is mounted.")
                                              : UiText::tr("&Mounted media and discs:"),
                               this);
    layout->addWidget(heading);
    model_ = new QStandardItemModel(this);
    for (const MountedMedium& medium : media_) {
        auto* item = new QStandardItem(MediumText(medium));
        item->setEditable(false);
        model_->appendRow(item);
    }
    list_ = new QListView(this);
    list_->setModel(model_);
    list_->setAccessibleName(UiText::tr("Mounted media and discs"));
    list_->setVisible(!media_.empty());
    heading->setBuddy(list_);
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(this);
    // Only with something to read.
    read_ = media_.empty() ? new QPushButton(this)
                           : buttons->addButton(UiText::tr("&Read medium"), QDialogButtonBox::AcceptRole);
    read_->setAccessibleName(UiText::tr("Read medium"));
    read_->setEnabled(false);
    read_->setVisible(!media_.empty());
    QPushButton* folder = buttons->addButton(UiText::tr("&Folder\u2026"), QDialogButtonBox::ActionRole);
    folder->setAccessibleName(UiText::tr("Folder"));
    QPushButton* image = buttons->addButton(UiText::tr("Disc &image\u2026"), QDialogButtonBox::ActionRole);
    image->setAccessibleName(UiText::tr("Disc image"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setAccessibleName(UiText::tr("Cancel"));
    layout->addWidget(buttons);

    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { read_->setEnabled(current.isValid()); });
    connect(list_, &QListView::activated, this, [this] { Choose(Choice::Medium); });
    connect(read_, &QPushButton::clicked, this, [this] { Choose(Choice::Medium); });
    connect(folder, &QPushButton::clicked, this, [this] { Choose(Choice::Folder); });
    connect(image, &QPushButton::clicked, this, [this] { Choose(Choice::Image); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (!media_.empty()) {
        list_->setCurrentIndex(model_->index(0, 0));
        list_->setFocus();
    } else {
        folder->setDefault(true);
        folder->setFocus();
    }
}

void TDiscSourceChooser::Choose(Choice choice) {
    if (choice == Choice::Medium) {
        int row = list_->currentIndex().row();
        if (row < 0 || row >= static_cast<int>(media_.size())) return;
        mediumPath_ = media_[row].MountPoint;
    }
    chosen_ = choice;
    accept();
}
