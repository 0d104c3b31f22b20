#include "playtest/NewPlayer.h"
#include "Core/Prelude.h"
#include "Guidance/GuidanceHelper.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace tilewander {
namespace {

using playtest::StepSeen;

/// A new player's phone, and the seed of chance and of the moves the player picks.
struct Phone {
    Size window;
    std::uint64_t seed;
};

std::string phoneName(const testing::TestParamInfo<Phone>& info) {
    return fmt::format("{}x{}Seed{}", info.param.window.width, info.param.window.height, info.param.seed);
}

/// The steps of the first fight, of level 1's skill lesson and of the wins of levels 1, 2 and 3 with the
/// first main task, in the order a new player meets them.
std::vector<int> firstMinutes() {
    std::vector<int> steps(39);
    std::iota(steps.begin(), steps.end(), 1);
    return steps;
}

constexpr int lastGuideline = 5;
/// Up to the win of level 1 every move is one that the tutorial asks for.
constexpr int lastScriptedStep = 29;
constexpr float playTime = 1500;

class ANewPlayer : public testing::TestWithParam<Phone> {
protected:
    playtest::Driver game{{.size = GetParam().window, .seed = GetParam().seed}};
    playtest::NewPlayer player{game, GetParam().seed};
    GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
};

void checkLook(const StepSeen& seen) {
    EXPECT_EQ(playtest::lookFaults(seen), std::vector<std::string>{})
        << "step " << seen.step << " on " << seen.page;
}

TEST_P(ANewPlayer, IsLedByTouchesFromTheFirstLaunchThroughTheFirstMainTask) {
    // The phone rings at every step.
    player.onStep([&](const StepSeen&) {
        game.enterBackground();
        game.run(1);
        game.enterForeground();
    });
    player.playUntil(
        [&] {
            return guidance.checkFinishedGuidancePoint(lastGuideline) && guidance.getCurrGuidanceId() == 0;
        },
        playTime);
    std::vector<int> shown;
    for (const StepSeen& seen : player.seen()) {
        shown.push_back(seen.step);
        checkLook(seen);
        if (seen.step <= lastScriptedStep) {
            EXPECT_EQ(seen.movesBefore, 0)
                << "step " << seen.step << " waited for moves the tutorial never asked for";
        }
    }
    EXPECT_EQ(shown, firstMinutes());
    for (int guideline = 1; guideline <= lastGuideline; ++guideline)
        EXPECT_TRUE(guidance.checkFinishedGuidancePoint(guideline)) << "guideline " << guideline;
}

INSTANTIATE_TEST_SUITE_P(Phones, ANewPlayer,
                         testing::Values(Phone{{640, 960}, 1}, Phone{{720, 1600}, 2}, Phone{{768, 1024}, 3},
                                         Phone{{640, 960}, 4}),
                         phoneName);

/// The lessons that follow the first main task, up to the first free prop, each as its steps come.
const std::vector<std::vector<int>> laterLessons{
    {40, 41, 42, 43, 44, 45, 46, 47},  // level 5's win: the level-up
    {114, 115, 116, 117, 118, 119},    // the shop, at the main page
    {71, 72, 73, 74, 75, 76, 77, 122}, // level 10's win: the second pet
    {50, 51, 52},                      // level 11: ice
    {54, 60, 61, 62},                  // level 12: the hammer
};
constexpr int hammerGuideline = 8;
constexpr float laterPlayTime = 8000;

class ALaterNewPlayer : public ANewPlayer {
protected:
    /// Plays until the guideline is done, and checks the look of every step and that each lesson came whole,
    /// in order, once.
    void playThrough(int guideline, const std::vector<std::vector<int>>& lessons, float timeout) {
        player.playUntil(
            [&] {
                return guidance.checkFinishedGuidancePoint(guideline) && guidance.getCurrGuidanceId() == 0;
            },
            timeout);
        std::vector<int> shown;
        for (const StepSeen& seen : player.seen()) {
            shown.push_back(seen.step);
            checkLook(seen);
        }
        for (const std::vector<int>& lesson : lessons) {
            SCOPED_TRACE(lesson.front());
            auto at = shown.begin();
            for (const int step : lesson) {
                at = std::find(at, shown.end(), step);
                ASSERT_NE(at, shown.end()) << "step " << step << " was not shown after the one before it";
                EXPECT_EQ(std::count(shown.begin(), shown.end(), step), 1) << "step " << step;
            }
        }
    }
};

TEST_P(ALaterNewPlayer, IsLedOnThroughTheLevelUpTheShopTheSecondPetIceAndTheHammer) {
    playThrough(hammerGuideline, laterLessons, laterPlayTime);
}

/// The lessons of the next two chapters, up to the second star, which pass through the pet home's and the
/// popups' every button.
const std::vector<std::vector<int>> chapterLessons{
    {63, 64, 65, 66, 67, 68, 69, 70},  // level 15's win: the skill training
    {81, 83, 84, 85},                  // level 18: the rocket
    {78, 79, 80},                      // level 21's popup: the attack types
    {96, 98, 99, 100},                 // level 24: the balloon
    {86, 87, 88, 89, 90, 91, 92, 123}, // level 25's win: the second star
};
constexpr int secondStarGuideline = 14;
constexpr float chapterPlayTime = 40000;

TEST_P(ALaterNewPlayer, IsLedOnThroughTheSkillTrainingThePropsTheAttackTypesAndTheSecondStar) {
    playThrough(secondStarGuideline, chapterLessons, chapterPlayTime);
}

INSTANTIATE_TEST_SUITE_P(Phones, ALaterNewPlayer,
                         testing::Values(Phone{{720, 1600}, 6}, Phone{{768, 1024}, 7}, Phone{{640, 960}, 8}),
                         phoneName);

} // namespace
} // namespace tilewander
