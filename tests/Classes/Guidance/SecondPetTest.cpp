#include "Core/Event.h"
#include "Core/Prelude.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/MainScene.h"
#include "config/MainTaskConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/storage/Store.h"
#include "playtest/Driver.h"
#include "playtest/NewPlayer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace tilewander {
namespace {

constexpr int secondPet = 2;
constexpr int taskOfTheSecondPet = 3;
constexpr int levelOfTheSecondPet = 10;
constexpr int secondPetGuideline = 24;
constexpr int secondPetTaskGuideline = 10;
/// High enough for the shop to sell the second pet's pieces.
constexpr int firstPetLevel = 15;
constexpr float playTime = 3000;
constexpr float pageTimeout = 60;

/// A player who has won up to level 9 and whose first lessons are behind, with a strong first pet.
class APlayerBeforeLevelTen : public testing::Test {
protected:
    APlayerBeforeLevelTen() {
        EXPECT_EQ(Store::instance().open(profile.path()), std::nullopt);
        for (const int guideline : {1, 2, 3, 4, 5, 6, 23})
            Store::instance().setInt(fmt::format("GuidancePoint{}_Checked", guideline),
                                     toInt(GuidanceState::KeyPointPassed));
        Store::instance().close();
        game.emplace(playtest::Options{.seed = 5, .profile = profile.path()});
        game->waitFor<MainScene>(pageTimeout);
        UserData& player = *UserData::getInstance();
        for (int level = 1; level < levelOfTheSecondPet; ++level) {
            PveConfig::getByTag(level)->setFirstWin(true);
            PveConfig::getByTag(level)->setStar(1);
        }
        player.setCustomTag(levelOfTheSecondPet);
        player.setMainTaskId(taskOfTheSecondPet);
        PetConfig::getByTag(firstPetId)->setPetLevel(firstPetLevel);
    }

    /// The pieces that wake the pet arrive, as bought goods do when they land.
    void getSecondPetsPieces() {
        const PetConfig& pet = *PetConfig::getByTag(secondPet);
        PropConfig::getByTag(pet.pieceId)->setItemNum(pet.getPiecesWanted());
        Event::post(Event::refreshPieceProBar);
    }

    testing_support::TemporaryFolder profile;
    std::optional<playtest::Driver> game;
    GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
};

// The second pet may join before the task of level 10 wakes it: the pieces are sold in the shop. Then the
// welcome of the new pet shows it, and the task's lesson stops once its reward is claimed, since the pet that
// it would show is already known.
TEST_F(APlayerBeforeLevelTen, MeetsTheSecondPetWhenItComesAndIsNotShownItAgainByTheTask) {
    playtest::NewPlayer player(*game, 5);
    getSecondPetsPieces();
    const auto done = [this](int guideline) {
        return guidance.checkFinishedGuidancePoint(guideline) && guidance.getCurrGuidanceId() == 0;
    };
    player.playUntil([&] { return done(secondPetGuideline); }, playTime);
    ASSERT_FALSE(player.seen().empty());
    EXPECT_EQ(player.seen().front().step, 121);
    EXPECT_TRUE(PetConfig::getByTag(secondPet)->getPetLockStatus());

    player.playUntil([&] { return done(secondPetTaskGuideline); }, playTime);
    std::vector<int> shown;
    for (const playtest::StepSeen& seen : player.seen())
        shown.push_back(seen.step);
    EXPECT_EQ(shown, (std::vector{121, 71, 72, 73}));
    EXPECT_TRUE(MainTaskConfig::getByTag(taskOfTheSecondPet)->getFinish());
}

} // namespace
} // namespace tilewander
