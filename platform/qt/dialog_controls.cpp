#include "platform/qt/dialog_controls.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

#include "platform/qt/dialog_button_ids.h"

QString ControlName(int id) {
    return QStringLiteral("ctl%1").arg(id);
}

QDialogButtonBox* AddOkCancelHelp(QDialog* dialog, const std::function<void()>& help) {
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(ControlName(DialogButtonId::Ok));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(ControlName(DialogButtonId::Cancel));
    buttons->button(QDialogButtonBox::Help)->setObjectName(ControlName(DialogButtonId::Help));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, dialog, help);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    QObject::connect(f1, &QShortcut::activated, dialog, help);
    return buttons;
}
