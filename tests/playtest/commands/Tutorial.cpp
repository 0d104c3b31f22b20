#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Scenes/GameScene/GameScene.h"
#include "playtest/NewPlayer.h"
#include "playtest/commands/Command.h"

#include <fmt/core.h>

namespace playtest {
namespace {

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
};

/// Plays as a newcomer who follows the tutorial, and saves a picture of every step as it is ready.
int playTutorial(Options options, const TutorialOptions& tutorial) {
    const std::uint64_t seed = options.seed;
    Driver game(std::move(options));
    NewPlayer player(game, seed);
    std::filesystem::create_directories(tutorial.out);
    player.onStep([&](const StepSeen& seen) {
        const auto file = tutorial.out / fmt::format("step{:04}-{}.png", seen.step, player.seen().size());
        game.screenshot(file);
        fmt::print("{:6.1f} s: step {} on {} after {} moves: {} targets{}{}{}\n", game.elapsed(), seen.step,
                   seen.page, seen.movesBefore, seen.accepted.size(), seen.dialog ? ", words" : "",
                   seen.textsOutsideTheirBox.empty()
                       ? std::string()
                       : fmt::format(", TEXT OUTSIDE: {}", seen.textsOutsideTheirBox.front()),
                   monsterLife(game));
    });
    auto& guidance = *tilewander::GuidanceHelper::sharedGuidanceHelper();
    try {
        player.playUntil(
            [&] {
                return guidance.checkFinishedGuidancePoint(tutorial.guideline) &&
                       guidance.getCurrGuidanceId() == 0;
            },
            tutorial.timeout);
    } catch (const std::runtime_error&) {
        game.screenshot(tutorial.out / "stuck.png");
        fmt::print("{}", describe(game.scene()));
        throw;
    }
    fmt::print("guideline {} finished after {:.0f} s of play; newest level {}\n", tutorial.guideline,
               game.elapsed(), tilewander::UserData::getInstance()->getCustomTag());
    return EXIT_SUCCESS;
}

Command::Run define(CLI::App& parser) {
    auto tutorial = std::make_shared<TutorialOptions>();
    parser.add_option("--out", tutorial->out, "Folder for a picture of each step")->required();
    parser.add_option("--guideline", tutorial->guideline, "Plays until this guideline is finished");
    parser.add_option("--timeout", tutorial->timeout, "Seconds of play before giving up");
    return [tutorial](Options options) { return playTutorial(std::move(options), *tutorial); };
}

const Command command("tutorial", "Plays from the first launch as a newcomer led by the tutorial", define);

} // namespace
} // namespace playtest
