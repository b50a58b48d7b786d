#pragma once

#include <string>

// A stored date as the windows show it: a text of at least 8 characters
// (YYYYMMDD...) becomes DD.MM.YYYY and the rest is dropped; a shorter text
// stays as it is.
std::string FormatDisplayDate(const char* stored);
