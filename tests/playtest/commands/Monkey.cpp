// `playtest monkey`: careless play on a bad phone from a new, a middle or a late profile; the figures and
// faults as JSON at the end.

#include "playtest/monkey/Monkey.h"
#include "playtest/commands/Command.h"
#include "playtest/monkey/Profiles.h"

#include <fmt/core.h>

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <map>

namespace playtest::monkey {
namespace {

// Runs one session of careless play and turns its outcome into an exit code and a line of JSON.
// `define` collects the options; `play` settles the profile, arms the crash report, starts the
// Driver, and then lets a Monkey play. An exception is thrown on with the seed, profile and time
// added, so that the run can be repeated.
constexpr int progressCount = 3;

struct MonkeyOptions {
    Settings settings;
    std::optional<Progress> progress; ///< Else chosen by the seed.
};

/// What a crash reports, written before the play starts and read by the signal handler.
std::array<char, 96> whereabouts{};

// Only writes text prepared earlier, because formatting or allocating inside a signal handler
// could hang or crash again.
extern "C" void reportMonkeyCrash(int signal) {
    [[maybe_unused]] const auto written =
        write(STDERR_FILENO, whereabouts.data(), std::strlen(whereabouts.data()));
    // Restores the default action and raises the signal again, so the process still ends as
    // crashed by that signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void reportCrashesOf(std::uint64_t seed, Progress progress) {
    // Leaves one byte for the closing zero, which strlen in the handler relies on; `out` points
    // just past the text written.
    fmt::format_to_n(whereabouts.data(), whereabouts.size() - 1,
                     "playtest monkey: seed {}, {} profile: crashed\n", seed, nameOf(progress))
        .out[0] = '\0';
    for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS})
        std::signal(signal, reportMonkeyCrash);
}

int play(const MonkeyOptions& chosen, Options options) {
    const std::uint64_t seed = options.seed;
    // The same seed picks the same profile: seed 7 gives 7 % 3 = 1. `seed` is copied before
    // `options` is moved away below.
    const Progress progress = chosen.progress.value_or(Progress{static_cast<int>(seed % progressCount)});
    // Armed before the Driver is made, so a crash while the game starts is reported too.
    reportCrashesOf(seed, progress);
    Driver game(std::move(options));
    // A game that cannot start says why in its log, and asks the host to end it.
    const bool started = !game.host().hasFinished;
    if (started)
        prepare(progress);
    Monkey monkey(game, seed, chosen.settings);
    try {
        if (started)
            monkey.play();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("seed {}, {} profile, at {:.1f} s: {}", seed, nameOf(progress),
                                             game.elapsed(), error.what()));
    }
    // Adds the faults the game logged to those the monkey noticed itself.
    const int faults = faultCount() + static_cast<int>(monkey.faults().size());
    std::string screens;
    for (const std::string& screen : monkey.screensSeen())
        screens += " " + screen;
    fmt::print("screens:{}\n", screens);
    // Goes to stderr, so that the JSON stays the last line of stdout.
    if (faults > 0)
        fmt::print(stderr, "playtest monkey: seed {}, {} profile: {} faults\n", seed, nameOf(progress),
                   faults);
    fmt::print(R"({{"seed": {}, "profile": "{}", "minutes": {:.2f}, "screens_seen": {}, "payments": {}, )"
               R"("faults": {}}})"
               "\n",
               seed, nameOf(progress), game.elapsed() / 60, monkey.screensSeen().size(), monkey.payments(),
               faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

Command::Run define(CLI::App& parser) {
    // Shared with the returned function, since parsing fills it only after `define` has returned.
    auto chosen = std::make_shared<MonkeyOptions>();
    parser.add_option("--minutes", chosen->settings.minutes, "Minutes of game time (10)")
        ->check(CLI::PositiveNumber);
    const std::map<std::string, Progress> progresses{
        {"new", Progress::New}, {"mid", Progress::Mid}, {"late", Progress::Late}};
    parser.add_option("--progress", chosen->progress, "new, mid or late (chosen by the seed)")
        ->transform(CLI::CheckedTransformer(progresses));
    parser.add_flag("!--no-context-loss", chosen->settings.contextLoss, "Never loses the GL context");
    parser
        .add_option("--home-every", chosen->settings.homeEvery,
                    "Seconds of play between two walks back to the main page (120)")
        ->check(CLI::PositiveNumber);
    parser.add_flag("--trace", chosen->settings.trace,
                    "Prints each step of the way home and each plan given up");
    return [chosen](Options options) { return play(*chosen, std::move(options)); };
}

const Command command("monkey", "Plays carelessly for some minutes and checks that nothing breaks", define);

} // namespace
} // namespace playtest::monkey
