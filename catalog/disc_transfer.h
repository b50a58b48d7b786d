#pragma once

// What the disc dialogs exchange with their caller: the disc's name and
// description, 30 characters each (UTF-8, up to four bytes a character), the
// widths of the disc record's fields.
struct DiscTransfer {
    static constexpr int kMaxLength = 30;
    char Name[kMaxLength * 4 + 1] = "";
    char Description[kMaxLength * 4 + 1] = "";
};
