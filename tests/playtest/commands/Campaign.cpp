// `playtest campaign`: the whole campaign from a new profile, a row a level, the figures as JSON at the end.

#include "playtest/campaign/Player.h"
#include "playtest/commands/Command.h"

#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <fstream>

namespace playtest::campaign {
namespace {

struct CampaignOptions {
    std::filesystem::path csv;
    std::filesystem::path failureShot;
    Player::Settings settings;
};

// Takes the list by value because it sorts it, leaving the caller's order alone. An odd count
// gives the middle value, so 5, 1, 3 gives 3. An even count gives the mean of the middle two, so
// 3, 9, 4, 8 gives (4 + 8) / 2.0 = 6. An empty list gives 0.
double median(std::vector<int> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

/// Writes a row as each level is won, so that a campaign that stops still leaves the levels before.
class CsvRows {
public:
    CsvRows(const std::filesystem::path& file, std::uint64_t seed) : seed_(seed) {
        // Without a path the stream stays closed, which turns every later write() into a no-op.
        if (file.empty())
            return;
        out_.open(file);
        // Flushed before the check below, so that a failure to write the header shows up here as
        // well as a failure to open.
        out_ << "seed,level,fights,first_try,sweeps,rounds,stars,wait_hours,team_level\n" << std::flush;
        if (!out_)
            throw std::runtime_error("cannot write " + file.string());
    }

    void write(const LevelRow& row) {
        if (out_.is_open())
            out_ << fmt::format("{},{},{},{},{},{},{},{:.3f},{}\n", seed_, row.level, row.fights,
                                row.fights == 1 ? 1 : 0, row.sweeps, row.rounds, row.stars, row.waited,
                                row.teamLevel)
                 << std::flush;
    }

private:
    std::ofstream out_;
    std::uint64_t seed_;
};

// Builds one JSON object. Fights, first tries and waiting hours are added up from the rows, while
// the median comes from the separate list of rounds. Rows with 1, 2 and 1 fights give 4 fights and
// a first-try rate of 2 / 3, printed as 0.667.
std::string summary(const Totals& totals) {
    int fights = 0;
    int firstTries = 0;
    double waited = 0;
    for (const LevelRow& row : totals.rows) {
        fights += row.fights;
        firstTries += row.fights == 1;
        waited += row.waited;
    }
    // With no level won the rate is 0, which avoids dividing by zero.
    const double rate = totals.rows.empty() ? 0 : static_cast<double>(firstTries) / totals.rows.size();
    // How many times faster than real time the game ran, waits included.
    const double speed = totals.realSeconds > 0 ? totals.gameSeconds / totals.realSeconds : 0;
    // Doubled braces come out as single ones in the JSON.
    return fmt::format(R"({{"levels_won": {}, "fights": {}, "first_try_rate": {:.3f}, "median_rounds": {}, )"
                       R"("payments": {}, "stamina_wait_hours": {:.2f}, "times_real_time": {:.0f}, )"
                       R"("real_seconds": {:.1f}}})",
                       totals.rows.size(), fights, rate, median(totals.rounds), totals.payments, waited,
                       speed, totals.realSeconds);
}

/// What a crash reports: the seed and the level. Written before each level, read by the signal handler.
std::array<char, 96> whereabouts{};

void noteWhereabouts(std::uint64_t seed, int level) {
    // Formatted ahead of time so that the signal handler only has to send finished bytes. At most
    // 95 characters are written, which leaves room in the 96 for the terminator put where the text
    // ends.
    fmt::format_to_n(whereabouts.data(), whereabouts.size() - 1, "playtest: seed {}: {}\n", seed,
                     level == 0 ? std::string("the first fight") : fmt::format("level {}: crashed", level))
        .out[0] = '\0';
}

extern "C" void reportCrash(int signal) {
    const std::size_t length = std::strlen(whereabouts.data());
    [[maybe_unused]] const auto written = write(STDERR_FILENO, whereabouts.data(), length);
    // Restoring the default action before raising the signal again lets the process still end by
    // that signal, instead of coming back into this handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

Command::Run define(CLI::App& parser) {
    // Shared with the returned function, because the parser fills these fields through references
    // after define() has returned.
    auto chosen = std::make_shared<CampaignOptions>();
    parser.add_option("--csv", chosen->csv, "Writes a row a level to this file");
    parser.add_option("--last", chosen->settings.lastLevel, "Stops after winning this level (80)");
    // The leading exclamation mark makes the flag store false when given.
    parser.add_flag("!--no-upgrades", chosen->settings.upgrades, "Never spends anything on its pets");
    parser.add_option("--most-fights", chosen->settings.mostFights,
                      "Counts as stuck after this many fights (600)");
    parser.add_flag("--quiet", chosen->settings.quiet, "Prints only the figures");
    parser.add_flag("--trace", chosen->settings.trace, "Prints each step of the tutorial");
    parser.add_option("--failure-shot", chosen->failureShot, "Saves the screen here when the campaign stops");
    parser.add_option("--shots", chosen->settings.shots, "Saves the result of each won level in this folder");
    return [chosen](Options options) {
        // Copied out first, since options is moved into the driver below.
        const std::uint64_t seed = options.seed;
        chosen->settings.entering = [seed](int level) { noteWhereabouts(seed, level); };
        chosen->settings.faults = faultCount;
        // Opened before the driver is built, so a path that cannot be written stops the command
        // before the game starts.
        auto rows = std::make_shared<CsvRows>(chosen->csv, seed);
        chosen->settings.won = [rows](const LevelRow& row) { rows->write(row); };
        for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL})
            std::signal(signal, reportCrash);
        // Declared outside the try block so that the handler below can still take a screenshot of
        // it.
        Driver game(std::move(options));
        Totals totals;
        try {
            totals = Player(game, chosen->settings).play();
        } catch (const std::exception& error) {
            if (!chosen->failureShot.empty())
                game.screenshot(chosen->failureShot);
            // Adds the seed to the message, so the run that stopped can be identified.
            throw std::runtime_error(fmt::format("seed {}: {}", seed, error.what()));
        }
        fmt::print("{}\n", summary(totals));
        // The emptiness test must come first, as back() needs at least one row.
        const bool reachedTheEnd =
            !totals.rows.empty() && totals.rows.back().level == chosen->settings.lastLevel;
        return reachedTheEnd ? EXIT_SUCCESS : EXIT_FAILURE;
    };
}

const Command command("campaign", "Plays the whole campaign from a new profile, by touches only", define);

} // namespace
} // namespace playtest::campaign
