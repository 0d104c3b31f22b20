#include "Core/Prelude.h"
#include "Guidance/GuidanceHelper.h"
#include "playtest/Driver.h"
#include "playtest/NewPlayer.h"

#include <gtest/gtest.h>

namespace tilewander {
namespace {

using playtest::StepSeen;

constexpr int witchCastsStep = 13;
constexpr int rainbowStep = 16;
constexpr float playTime = 300;

// The witch's spell waits for the player's tap on her words. A player who reads them slowly must not
// meet a spell already cast that goes on striking the pets that come after.
TEST(AGuidedFirstFight, GoesOnWhenThePlayerReadsTheWitchsThreatSlowly) {
    playtest::Driver game{{.size = {640, 960}, .seed = 24}};
    playtest::NewPlayer player{game, 24};
    GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
    player.onStep([&](const StepSeen& seen) {
        if (seen.step == witchCastsStep)
            game.run(5);
    });
    player.playUntil([&] { return guidance.getCurrGuidanceId() > rainbowStep; }, playTime);
}

} // namespace
} // namespace tilewander
