#pragma once

#include <QDialog>

#include "catalog/disc_transfer.h"

class AppContext;
class QFormLayout;
class QLineEdit;

// The "Edit Disc" dialog: the disc's name (edit 230) and description (edit
// 231), at most 30 characters each, with OK, Cancel and Help. OK copies both
// edits into the transfer record; Cancel leaves it as it was.
class TDiscDialog : public QDialog {
    Q_OBJECT

public:
    TDiscDialog(AppContext& context, QWidget* parent, DiscTransfer& transfer);

    QLineEdit* NameEdit() const { return name_; }

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Adds a control below the edits.
    void AddOption(QWidget* option);

private:
    void Help();

    AppContext& context_;
    DiscTransfer& transfer_;
    QLineEdit* name_ = nullptr;
    QLineEdit* description_ = nullptr;
    QFormLayout* fields_ = nullptr;
};
