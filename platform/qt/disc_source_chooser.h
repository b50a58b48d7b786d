#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "platform/mounted_media.h"

class QListView;
class QPushButton;
class QStandardItemModel;

// Where New disc reads from: the mounted removable media and optical discs
// listed first (label, mount point, size), then "Folder..." and
// "Disc image..." for any other folder or an image file.
class TDiscSourceChooser : public QDialog {
    Q_OBJECT

public:
    enum class Choice { None, Medium, Folder, Image };

    TDiscSourceChooser(QWidget* owner, const QString& title, std::vector<MountedMedium> media);

    Choice Chosen() const { return chosen_; }
    // The mount point of the medium chosen.
    const std::string& MediumPath() const { return mediumPath_; }

private:
    void Choose(Choice choice);

    std::vector<MountedMedium> media_;
    QStandardItemModel* model_;
    QListView* list_;
    QPushButton* read_;
    Choice chosen_ = Choice::None;
    std::string mediumPath_;
};
