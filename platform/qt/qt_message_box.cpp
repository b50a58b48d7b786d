#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/message_box.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"

namespace {

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & MessageBoxFlags::IconMask) {
        case MessageBoxFlags::IconStop:
            return QMessageBox::Critical;
        case MessageBoxFlags::IconQuestion:
            return QMessageBox::Question;
        case MessageBoxFlags::IconExclamation:
            return QMessageBox::Warning;
        case MessageBoxFlags::IconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

int ShowQtMessageBox(DialogRunner& runner, QWidget* owner, const std::string& text,
                     const std::string& caption, unsigned flags) {
    QMessageBox box(IconOf(flags), UiText::FromMarked(caption), UiText::FromMarked(text),
                    QMessageBox::NoButton, owner ? owner->window() : QApplication::activeWindow());
    // The texts hold names (discs, files) that must show as they are, not as markup.
    box.setTextFormat(Qt::PlainText);
    switch (flags & MessageBoxFlags::ButtonMask) {
        case MessageBoxFlags::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageBoxFlags::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MessageBoxFlags::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    switch (runner.RunDialog(box)) {
        case QMessageBox::Yes:
            return IdYes;
        case QMessageBox::No:
            return IdNo;
        case QMessageBox::Cancel:
            return IdCancel;
        case QMessageBox::Ok:
            return IdOk;
        default:
            // Closed without a button: the box's escape answer.
            return (flags & MessageBoxFlags::ButtonMask) == MessageBoxFlags::YesNo ? IdNo
                   : (flags & MessageBoxFlags::ButtonMask) == MessageBoxFlags::Ok  ? IdOk
                                                                                   : IdCancel;
    }
}
