#pragma once

#include "playtest/Driver.h"

#include <CLI/App.hpp>

namespace playtest {

/// A command of the `playtest` program. A file adds one by defining a constant of this type.
struct Command {
    /// Does the work and returns the exit code.
    using Run = std::function<int(Options)>;
    /// Declares the command's own options. Those of `Options` are declared for every command.
    using Define = Run (*)(CLI::App&);

    Command(const char* name, const char* summary, Define define)
        : name(name), summary(summary), define(define) {
        all().push_back(this);
    }
    static std::vector<const Command*>& all();

    const char* name;
    const char* summary;
    Define define;
};

/// How many faults the game has logged so far. Any fault makes the program's exit code 1.
int faultCount();

} // namespace playtest
