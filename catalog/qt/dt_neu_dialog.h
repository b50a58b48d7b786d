#pragma once

#include <string>

#include "catalog/disc_name.h"
#include "catalog/qt/disc_dialog.h"

class QCheckBox;

// The disc dialog for a new disc read from rootPath: captioned "New: " and the
// path, the name proposed from the volume label of the path's device or
// the folder's own name. For a folder it offers "List archive contents",
// ticked as it was left the last time.
class TDTNeuDialog : public TDiscDialog {
    Q_OBJECT

public:
    TDTNeuDialog(AppContext& context, QWidget* parent, const std::string& rootPath, DiscTransfer& transfer);

    // Where the proposed name comes from (empty when there is no label);
    // the device's volume label unless replaced. Returns the previous reader.
    using VolumeLabelReader = ::VolumeLabelReader;
    static VolumeLabelReader SetVolumeLabelReader(VolumeLabelReader reader);

    // The archives of the folder are to be recorded as folders.
    bool ListArchives() const;
    QCheckBox* ListArchivesBox() const { return listArchives_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& context_;
    std::string rootPath_;
    QCheckBox* listArchives_ = nullptr;
};
