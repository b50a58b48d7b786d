#include "ui/qt/command_table.h"

namespace {
CommandTarget* Decider(const std::vector<CommandTarget*>& route, int id, CommandState* state) {
    for (CommandTarget* target : route) {
        if (!target) continue;
        *state = target->QueryCommand(id);
        if (*state != CommandState::Unhandled) return target;
    }
    *state = CommandState::Unhandled;
    return nullptr;
}
}  // namespace

CommandState QueryRoute(const std::vector<CommandTarget*>& route, int id) {
    CommandState state;
    Decider(route, id, &state);
    return state;
}

bool ExecuteRoute(const std::vector<CommandTarget*>& route, int id) {
    CommandState state;
    CommandTarget* target = Decider(route, id, &state);
    return target && state == CommandState::Enabled && target->ExecuteCommand(id);
}
