#include "app/start_options.h"

#include <filesystem>

#include <QtGlobal>

CommandLine ParseCommandLine(const std::vector<std::string>& args, StartOptions* options,
                             std::vector<std::string>* catalogs, std::string* problem) {
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && (arg == "--help" || arg == "-h")) return CommandLine::Help;
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--minimized") {
            options->minimized = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            *problem = "unknown option " + arg;
            return CommandLine::Error;
        } else if (!arg.empty()) {
            catalogs->push_back(std::filesystem::absolute(arg).lexically_normal().string());
        }
    }
    return CommandLine::Run;
}

const char* UsageText() {
    return QT_TRANSLATE_NOOP(
        "UiText",
        "usage: tembroline [--minimized] [--] [CATALOG.cat ...]\n"
        "\n"
        "Keeps catalogues of discs and prints the inserts of CD jewel cases.\n"
        "\n"
        "  CATALOG.cat   catalogues to open, each in a window of its own\n"
        "  --minimized   start with the window minimised (else it starts maximised)\n"
        "  --            end of the options: every argument after it is a catalogue\n"
        "  -h, --help    print this text and exit\n"
        "\n"
        "Qt's own options (-platform, -style, -display ...) work as in every Qt program.\n"
        "Settings are kept in $XDG_CONFIG_HOME/tembroline/ZINDO.INI.\n");
}
