#pragma once

#include <cstddef>
#include <string>

// Private-profile text files: "[section]" headers followed by "key=value" lines,
// stored in CP1252. Section and key names compare without case. A missing file,
// section or key yields the default. Writes keep every other line, comment and
// the order, update in place or append, and replace the file atomically.

// The file a bare profile name (such as "ZINDO.INI") stands for:
// $XDG_CONFIG_HOME/tembroline/NAME, or ~/.config/tembroline/NAME. A name with a
// '/' is taken as a path.
std::string ProfilePath(const char* name);

// Copies the value (or the default) into buffer, cut to size - 1 characters,
// and returns the number of characters copied.
size_t ReadProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                         size_t size, const char* file);

// Sets key=value in section (a CR or LF in the value is stored as '?'); false
// when the file could not be written (the old file is then unchanged).
bool WriteProfileString(const char* section, const char* key, const char* value, const char* file);
