#pragma once

#include <string>

// The folder of the running program's file ("." when it cannot be told).
std::string ExecutableFolder();
