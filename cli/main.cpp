#include <cstdio>
#include <cstring>

#include "cli/cli_command.h"
#include "cli/cli_text.h"

namespace {
void PrintUsage(FILE* out) {
    std::fputs(CliText::tr("usage:\n"), out);
    for (const CliCommand& command : CliCommands())
        std::fprintf(out, CliText::tr("  tembroline-cli %s\n"), command.usage);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    for (const CliCommand& command : CliCommands())
        if (std::strcmp(argv[1], command.name) == 0) return command.run(argc - 1, argv + 1);
    std::fprintf(stderr, CliText::tr("tembroline-cli: unknown command '%s'\n"), argv[1]);
    PrintUsage(stderr);
    return 2;
}
