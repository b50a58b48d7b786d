#pragma once

#include <initializer_list>
#include <vector>

// Command routing. Every window that carries commands is a CommandTarget and
// keeps a static CommandTable of id -> handler and optional enabler. The frame
// asks the targets on its route in turn; the first one that knows an id
// decides, so a child's enabler can disable a command its parents would run.

enum class CommandState { Unhandled, Disabled, Enabled };

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    virtual CommandState QueryCommand(int id) = 0;
    // Runs the handler of id; false when this target has none or it is disabled.
    virtual bool ExecuteCommand(int id) = 0;
};

template <class T>
class CommandTable {
public:
    struct Entry {
        int id;
        void (T::*handler)();
        bool (T::*enabler)() const = nullptr;  // none: always enabled
    };

    CommandTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    CommandState Query(const T& target, int id) const {
        const Entry* entry = Find(id);
        if (!entry) return CommandState::Unhandled;
        if (entry->enabler && !(target.*entry->enabler)()) return CommandState::Disabled;
        return CommandState::Enabled;
    }

    bool Execute(T& target, int id) const {
        if (Query(target, id) != CommandState::Enabled) return false;
        (target.*Find(id)->handler)();
        return true;
    }

private:
    const Entry* Find(int id) const {
        for (const Entry& entry : entries_)
            if (entry.id == id) return &entry;
        return nullptr;
    }

    std::vector<Entry> entries_;
};

// The state of id along a route (null targets are skipped): the first target
// that knows it decides; nobody knowing it means Unhandled.
CommandState QueryRoute(const std::vector<CommandTarget*>& route, int id);

// Runs id on the first target that knows it, if that target has it enabled.
bool ExecuteRoute(const std::vector<CommandTarget*>& route, int id);
