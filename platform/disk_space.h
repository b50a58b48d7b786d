#pragma once

#include <string>

// Used and free bytes of the file system that holds folder, as decimal text.
// used = (blocks - free blocks) x fragment size, free = blocks available to
// unprivileged users x fragment size. On failure both are empty and false is
// returned.
bool GetDiskSpace(const std::string& folder, std::string& used, std::string& freeBytes);

// True when folder is the root of a mounted file system ("/" included).
bool IsMountRoot(const std::string& folder);
