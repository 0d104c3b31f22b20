#include "Core/Prelude.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "config/PropConfig.h"
#include "playtest/Driver.h"
#include "playtest/NewPlayer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>

namespace tilewander {
namespace {

constexpr int lastGuideline = 5;
constexpr float playTime = 1500;
constexpr int restorePrelude = 9999;
constexpr float freePropPlayTime = 8000;

/// A step at which the player leaves, and where the tutorial takes up again at the next launch: the first
/// step then shown, or 0 for none because what is left of the first minutes needs no more words.
struct Quit {
    int step;
    int firstStepAfter;
    int stepAfterPrelude = 0;
};

std::string quitName(const testing::TestParamInfo<Quit>& info) {
    return fmt::format("AtStep{}", info.param.step);
}

bool firstMinutesDone() {
    const GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
    return guidance.checkFinishedGuidancePoint(lastGuideline) && guidance.getCurrGuidanceId() == 0;
}

/// Plays from a new profile up to the step, presses the back key there and ends the process as the
/// system does after a finished activity: what the game had saved is all that the next launch finds.
[[noreturn]] void playAndQuit(const std::filesystem::path& profile, int step,
                              const std::function<bool()>& goal) {
    try {
        playtest::Driver game({.profile = profile});
        playtest::NewPlayer player(game, 1);
        player.onStep([&](const playtest::StepSeen& seen) {
            if (seen.step != step)
                return;
            game.backKey();
            // The host finishes its activity, which sends the game to the background first.
            game.enterBackground();
            std::_Exit(game.host().hasFinished ? 0 : 3);
        });
        player.playUntil(goal, freePropPlayTime);
        std::cerr << "step " << step << " never came\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    std::_Exit(2);
}

class Quitting : public testing::TestWithParam<Quit> {
protected:
    testing_support::TemporaryFolder profile;
};

TEST_P(Quitting, WithTheBackKeyLeavesTheTutorialToGoOnSensiblyAtTheNextLaunch) {
    const Quit quit = GetParam();
    EXPECT_EXIT(playAndQuit(profile.path(), quit.step, firstMinutesDone), testing::ExitedWithCode(0), "");

    playtest::Driver game({.profile = profile.path()});
    playtest::NewPlayer player(game, 2);
    player.playUntil(firstMinutesDone, playTime);
    const auto& seen = player.seen();
    if (quit.firstStepAfter == 0) {
        EXPECT_TRUE(seen.empty()) << "step " << seen.front().step << " was shown";
        return;
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().step, quit.firstStepAfter);
    if (quit.stepAfterPrelude) {
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen[1].step, quit.stepAfterPrelude) << "the welcome back leads elsewhere";
    }
}

class QuittingOnAFreePropsCard : public testing::Test {
protected:
    testing_support::TemporaryFolder profile;
};

TEST_F(QuittingOnAFreePropsCard, KeepsThePropsGivenAndNeverGivesThemAgain) {
    constexpr int hammerCard = 54;
    constexpr int hammersGiven = 2;
    constexpr int hammerLevel = 12;
    const auto hammers = [] { return PropConfig::countOf(ItemId::Hammer); };
    const auto past = [](int level) {
        return [level] { return UserData::getInstance()->getCustomTag() > level; };
    };
    EXPECT_EXIT(playAndQuit(profile.path(), hammerCard, past(hammerLevel)), testing::ExitedWithCode(0), "");

    playtest::Driver game({.profile = profile.path()});
    EXPECT_EQ(hammers(), hammersGiven);
    playtest::NewPlayer player(game, 2);
    player.playUntil(past(hammerLevel), freePropPlayTime);
    EXPECT_EQ(hammers(), hammersGiven) << "the level's replay gave the hammers again";
    for (const playtest::StepSeen& seen : player.seen())
        EXPECT_NE(seen.step, hammerCard);
}

// The first fight starts again until it is won; a half-done lesson is taken up where it resumes; a lesson
// without a key point counts as given once it has begun.
INSTANTIATE_TEST_SUITE_P(Steps, Quitting,
                         testing::Values(Quit{2, 1}, Quit{19, 1}, Quit{21, restorePrelude, 21},
                                         Quit{23, restorePrelude, 21}, Quit{28, restorePrelude, 21},
                                         Quit{30, 33}, Quit{37, restorePrelude, 37},
                                         Quit{38, restorePrelude, 37}, Quit{39, 0}),
                         quitName);

} // namespace
} // namespace tilewander
