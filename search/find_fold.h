#pragma once

#include <string>
#include <string_view>

// Appends text folded for case-insensitive finding. Every comparison of the
// find engine goes through this one function.
void AppendFindFolded(std::string& out, std::string_view text);
