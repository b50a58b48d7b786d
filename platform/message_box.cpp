#include "platform/message_box.h"

int DefaultMessageBoxAnswer(unsigned flags) {
    unsigned buttons = flags & MessageBoxFlags::ButtonMask;
    if (buttons == MessageBoxFlags::YesNo || buttons == MessageBoxFlags::YesNoCancel) return IdYes;
    return IdOk;
}
