#pragma once

// What the disc dialogs exchange with their caller: the disc's name and
// description, 30 characters each, the sizes of the disc record's fields.
struct DiscTransfer {
    static constexpr int kMaxLength = 30;
    char Name[kMaxLength + 1] = "";
    char Description[kMaxLength + 1] = "";
};
