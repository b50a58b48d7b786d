#pragma once

#include <vector>

// A subcommand of tembroline-cli. Each command's file registers itself with a
// static CliCommandRegistration, so main() only dispatches.
// Exit codes: 0 done, 1 failure the user must see (a message was printed), 2 usage error.
struct CliCommand {
    const char* name;
    const char* usage;                  // one line, after "tembroline-cli "
    int (*run)(int argc, char** argv);  // argv[0] is the command name
};

const std::vector<CliCommand>& CliCommands();

struct CliCommandRegistration {
    explicit CliCommandRegistration(const CliCommand& command);
};
