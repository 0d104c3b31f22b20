/*
 * Builds one subcommand for each listed Command, parses the arguments, then runs the chosen one.
 * The log sink counts faults along the way, and they can turn a successful result into a failing
 * exit code.
 */
#include "engine/base/Log.h"
#include "playtest/commands/Command.h"

#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <atomic>

namespace playtest {
namespace {

std::atomic<int> faults = 0;

// Faults are counted and printed even without verbose, which only lets the other lines through.
void watchLog(bool verbose) {
    engine::log::setSink([verbose](engine::log::Level level, std::string_view line) {
        const bool isFault = level == engine::log::Level::Fault;
        faults += isFault;
        if (isFault || verbose)
            fmt::print(stderr, "{}{}\n", isFault ? "fault: " : "", line);
    });
}

// Every subcommand writes to the same two variables, and does so during parsing, so both must
// outlive that.
void addSharedOptions(CLI::App& command, Options& options, bool& verbose) {
    using Pixels = std::pair<int, int>;
    const auto setSize = [&](const Pixels& size) {
        options.size = {static_cast<float>(size.first), static_cast<float>(size.second)};
    };
    // "640x960" is split at the x and reaches setSize as the pair 640 and 960; zero or negative
    // sizes are rejected.
    command.add_option_function<Pixels>("--size", setSize, "The window in pixels (640x960)")
        ->delimiter('x')
        ->check(CLI::PositiveNumber.description(""))
        ->type_name("WxH");
    command.add_option("--seed", options.seed, "Seeds both random sources (1)");
    command.add_option("--profile", options.profile, "The profile's folder (a temporary one)");
    command.add_option("--data", options.data, "The packaged data (this build's)");
    command.add_flag("--verbose", verbose, "Prints the whole log, not only its faults");
}

} // namespace

// Created on the first call, so static initialisers in other source files can use the list
// whatever their order.
std::vector<const Command*>& Command::all() {
    static std::vector<const Command*> commands;
    return commands;
}

int faultCount() {
    return faults;
}

} // namespace playtest

int main(int argc, char** argv) {
    using namespace playtest;

    CLI::App app("Plays Tilewander without a window, on a stepped clock.");
    app.require_subcommand(1);
    Options options;
    bool verbose = false;
    Command::Run chosen;
    for (const Command* command : Command::all()) {
        CLI::App& parser = *app.add_subcommand(command->name, command->summary);
        // define runs at once, to add the options before parsing; the callback merely stores the
        // function, so that the command itself runs later, with the sink set and inside the try
        // block.
        parser.callback([&chosen, run = command->define(parser)] { chosen = run; });
        addSharedOptions(parser, options, verbose);
    }
    CLI11_PARSE(app, argc, argv);

    watchLog(verbose);
    try {
        const int result = chosen(options);
        // A command's own non-zero code is kept; a 0 with even one fault becomes a failure.
        return result == 0 && faultCount() > 0 ? EXIT_FAILURE : result;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
