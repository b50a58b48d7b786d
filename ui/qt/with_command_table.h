#pragma once

#include "ui/qt/command_table.h"

// A child window, Base being TBaseMDIChild or TMDIDialog, whose commands are
// those of its own table Window::Commands(), falling back on Base's for every
// id the table does not know (so that Help keeps working):
//     class TStructWindow : public WithCommandTable<TStructWindow, TBaseMDIChild> { ... };
template <class Window, class Base>
class WithCommandTable : public Base {
public:
    using Base::Base;

    CommandState QueryCommand(int id) override {
        const CommandState state = Window::Commands().Query(Self(), id);
        return state != CommandState::Unhandled ? state : Base::QueryCommand(id);
    }

    bool ExecuteCommand(int id) override {
        return Window::Commands().Execute(Self(), id) || Base::ExecuteCommand(id);
    }

private:
    Window& Self() { return static_cast<Window&>(*this); }
};
