#pragma once

#include <string>
#include <vector>

// How the frame starts.
struct StartOptions {
    bool minimized = false;    // stay minimised, else start maximised
    bool showAboutBox = true;  // the start-up picture
};

enum class CommandLine { Run, Help, Error };

// Reads the arguments after the program name (tembroline [--minimized]
// [CATALOG.cat ...]); catalogues become absolute paths in the order given.
// "--" ends the options, so a catalogue may be named "-x.cat". On Error,
// *problem says why.
CommandLine ParseCommandLine(const std::vector<std::string>& args, StartOptions* options,
                             std::vector<std::string>* catalogs, std::string* problem);

// The usage text of --help.
const char* UsageText();
