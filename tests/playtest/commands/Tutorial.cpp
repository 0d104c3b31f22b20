#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Scenes/GameScene/GameScene.h"
#include "playtest/NewPlayer.h"
#include "playtest/commands/Command.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

namespace playtest {
namespace {

/// When a guideline comes: at the start of a level, or once it is won.
struct Moment {
    int guideline;
    int level;
    bool won;
};
// The second pet's own lesson, guideline 24, comes only when the pet joins without the task that wakes it,
// which a newcomer never sees; 12, 16, 18 and 21 have no steps.
constexpr std::array moments{
    Moment{1, 0, true},    Moment{2, 1, true},    Moment{3, 1, true},   Moment{4, 2, true},
    Moment{5, 3, true},    Moment{6, 5, true},    Moment{23, 5, true},  Moment{10, 10, true},
    Moment{7, 11, false},  Moment{8, 12, false},  Moment{9, 15, true},  Moment{13, 18, false},
    Moment{11, 21, false}, Moment{17, 24, false}, Moment{14, 25, true}, Moment{19, 30, false},
    Moment{15, 31, false}, Moment{22, 36, false}, Moment{20, 51, false}};
/// The exit code of a launch that the player quit at a step not quit at before.
constexpr int quitAtNewStep = 10;
constexpr std::array freePropSteps{54, 81, 96, 101, 111};

/// The life of the monster on show, for following a fight's pace from step to step.
std::string monsterLife(const Driver& game) {
    const auto* fight = game.tryFind<tilewander::GameScene>();
    if (!fight)
        return {};
    const tilewander::Pet& monster = fight->fighter(tilewander::Side::Monster);
    return fmt::format(", monster {}/{}", monster.getCurrentBloodNum(), monster.getTotalBloodNum());
}

struct TutorialOptions {
    std::filesystem::path out;
    int guideline = 5;
    float timeout = 3000;
    bool quitEverywhere = false;
};

bool isDone(int guideline) {
    const auto& guidance = *tilewander::GuidanceHelper::sharedGuidanceHelper();
    return guidance.checkFinishedGuidancePoint(guideline) && guidance.getCurrGuidanceId() == 0;
}

/// The guidelines whose moment has passed and that are not finished.
std::vector<int> unfinishedGuidelines() {
    const auto& guidance = *tilewander::GuidanceHelper::sharedGuidanceHelper();
    const int newest = tilewander::UserData::getInstance()->getCustomTag();
    std::vector<int> unfinished;
    for (const Moment& moment : moments) {
        const bool passed = moment.won ? newest > moment.level : newest >= moment.level;
        if (passed && !guidance.checkFinishedGuidancePoint(moment.guideline))
            unfinished.push_back(moment.guideline);
    }
    return unfinished;
}

/// Prints what the player saw of the step, and answers whether it looked right.
bool printStep(const Driver& game, const StepSeen& seen) {
    fmt::print("{:6.1f} s: step {} on {} after {} moves: {} targets{}{}\n", game.elapsed(), seen.step,
               seen.page, seen.movesBefore, seen.accepted.size(), seen.dialog ? ", words" : "",
               monsterLife(game));
    const auto faults = lookFaults(seen);
    for (const std::string& fault : faults)
        fmt::print("  LOOK: {}\n", fault);
    std::fflush(stdout);
    return faults.empty();
}

/// Plays as a newcomer who follows the tutorial, and saves a picture of every step as it is ready.
int playTutorial(Options options, const TutorialOptions& tutorial) {
    const std::uint64_t seed = options.seed;
    Driver game(std::move(options));
    NewPlayer player(game, seed);
    std::filesystem::create_directories(tutorial.out);
    int badLooks = 0;
    player.onStep([&](const StepSeen& seen) {
        const auto file = tutorial.out / fmt::format("step{:04}-{}.png", seen.step, player.seen().size());
        game.screenshot(file);
        badLooks += printStep(game, seen) ? 0 : 1;
    });
    try {
        player.playUntil([&] { return isDone(tutorial.guideline); }, tutorial.timeout);
    } catch (const std::runtime_error&) {
        game.screenshot(tutorial.out / "stuck.png");
        fmt::print("{}", describe(game.scene()));
        throw;
    }
    fmt::print("guideline {} finished after {:.0f} s of play; newest level {}\n", tutorial.guideline,
               game.elapsed(), tilewander::UserData::getInstance()->getCustomTag());
    const auto unfinished = unfinishedGuidelines();
    if (!unfinished.empty())
        fmt::print("unfinished on the way: {}\n", fmt::join(unfinished, ", "));
    if (badLooks > 0)
        fmt::print("{} steps looked wrong\n", badLooks);
    return unfinished.empty() && badLooks == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Quitting at every step

/// What the launches have seen so far, kept in the output folder between them.
struct QuitLog {
    std::filesystem::path quits; ///< The steps quit at, one a line.
    std::filesystem::path shown; ///< Every step shown, one a line, in every launch.

    explicit QuitLog(const std::filesystem::path& folder)
        : quits(folder / "quit-steps.txt"), shown(folder / "shown-steps.txt") {}

    static std::multiset<int> read(const std::filesystem::path& file) {
        std::multiset<int> steps;
        std::ifstream in(file);
        for (int step = 0; in >> step;)
            steps.insert(step);
        return steps;
    }
    static void add(const std::filesystem::path& file, int step) {
        std::ofstream(file, std::ios::app) << step << '\n';
    }
};

/// One launch on the profile: plays on from where the game takes up, and at the first step not quit at before
/// presses the back key and ends as the system ends a finished activity. Never returns.
[[noreturn]] void playOneLaunch(Options options, const TutorialOptions& tutorial, const QuitLog& log) {
    int code = EXIT_FAILURE;
    try {
        const std::uint64_t seed = options.seed;
        Driver game(std::move(options));
        NewPlayer player(game, seed);
        const auto quitBefore = QuitLog::read(log.quits);
        player.onStep([&](const StepSeen& seen) {
            QuitLog::add(log.shown, seen.step);
            printStep(game, seen);
            if (quitBefore.contains(seen.step))
                return;
            QuitLog::add(log.quits, seen.step);
            game.screenshot(tutorial.out / fmt::format("quit{:04}.png", seen.step));
            game.backKey();
            game.enterBackground();
            if (!game.host().hasFinished)
                fmt::print("the back key did not end the game at step {}\n", seen.step);
            std::fflush(stdout);
            std::_Exit(game.host().hasFinished && faultCount() == 0 ? quitAtNewStep : EXIT_FAILURE);
        });
        try {
            player.playUntil([&] { return isDone(tutorial.guideline); }, tutorial.timeout);
            code = faultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        } catch (const std::runtime_error& error) {
            game.screenshot(tutorial.out / "stuck.png");
            fmt::print("{}\n{}", error.what(), describe(game.scene()));
        }
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
    std::fflush(stdout);
    std::_Exit(code);
}

/// One pass: launches the game again and again on a new profile, quitting at each step not quit at in an
/// earlier pass, until the guideline is done. Each launch is a process of its own, so that only what was
/// saved carries over, as on a phone. Answers whether the pass came through, and counts the steps quit at.
bool quitPass(const Options& options, const TutorialOptions& tutorial, const QuitLog& log, int& quits) {
    std::filesystem::remove(log.shown);
    const testing_support::TemporaryFolder profile;
    quits = 0;
    for (int launch = 0;; ++launch) {
        Options thisLaunch = options;
        thisLaunch.profile = profile.path();
        thisLaunch.seed = options.seed + launch;
        fmt::print("launch {}\n", launch);
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0)
            playOneLaunch(std::move(thisLaunch), tutorial, log);
        int status = 0;
        ::waitpid(child, &status, 0);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
        if (code == quitAtNewStep) {
            ++quits;
            continue;
        }
        const auto shown = QuitLog::read(log.shown);
        bool givenTwice = false;
        for (const int step : freePropSteps) {
            if (shown.count(step) > 1) {
                fmt::print("the free props of step {} were given {} times\n", step, shown.count(step));
                givenTwice = true;
            }
        }
        return code == EXIT_SUCCESS && !givenTwice;
    }
}

/// Quits at every step that comes, pass after pass: a step that a quit in one pass leaves out, as the rest of
/// a lesson that counts as given once it has begun, gets its quit in a later pass.
int quitEverywhere(Options options, const TutorialOptions& tutorial) {
    std::filesystem::create_directories(tutorial.out);
    const QuitLog log(tutorial.out);
    std::filesystem::remove(log.quits);
    for (int pass = 1;; ++pass) {
        fmt::print("pass {}\n", pass);
        int quits = 0;
        const bool through = quitPass(options, tutorial, log, quits);
        fmt::print("pass {}: quit at {} new steps, {} in all\n", pass, quits,
                   QuitLog::read(log.quits).size());
        if (!through)
            return EXIT_FAILURE;
        if (quits == 0)
            return EXIT_SUCCESS;
        options.seed += quits + 1;
    }
}

Command::Run define(CLI::App& parser) {
    auto tutorial = std::make_shared<TutorialOptions>();
    parser.add_option("--out", tutorial->out, "Folder for a picture of each step")->required();
    parser.add_option("--guideline", tutorial->guideline, "Plays until this guideline is finished");
    parser.add_option("--timeout", tutorial->timeout, "Seconds of play before giving up, in each launch");
    parser.add_flag(
        "--quit-everywhere", tutorial->quitEverywhere,
        "Quits with the back key at each step once and launches again, each pass on a new profile");
    return [tutorial](Options options) {
        return tutorial->quitEverywhere ? quitEverywhere(std::move(options), *tutorial)
                                        : playTutorial(std::move(options), *tutorial);
    };
}

const Command command("tutorial", "Plays from the first launch as a newcomer led by the tutorial", define);

} // namespace
} // namespace playtest
