#pragma once

// Helpers for playing the road of a level by touches from the launch: the main page, the map, the
// level's popup, the fight and its result.
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "Scenes/Popup/LimitedPackageLayer.h"
#include "Widgets/Layering.h"
#include "engine/storage/Store.h"
#include "playtest/Driver.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace tilewander::road {

constexpr float popupMotion = 0.6f;
constexpr float sceneTimeout = 60;

/// Waits for the main page, and closes the offer that may greet the player there.
inline MainScene& reachMainPage(playtest::Driver& game) {
    auto* home = game.waitFor<MainScene>(sceneTimeout);
    game.run(1);
    if (auto* offer = game.tryFind<LimitedPackageLayer>()) {
        game.run(popupMotion);
        game.tap(offer->getCloseButton());
        game.run(popupMotion);
    }
    return *home;
}

inline MapScene& reachMap(playtest::Driver& game, MainScene& home) {
    game.tap(home.getExploreBtn());
    return *game.waitFor<MapScene>(sceneTimeout);
}

inline Point markerAt(const MapScene& map) {
    return map.getHeadButton()->getParent()->getWorldPosition();
}

/// Taps a level's marker once the map's entry is over, and waits for its popup.
inline CustomDataLayer& openLevel(playtest::Driver& game, MapScene& map, int level) {
    game.waitUntil([&] { return map.getHeadButton()->isVisible(); });
    game.run(3);
    game.tap(map.getBtn(level - 1));
    auto* popup = game.waitFor<CustomDataLayer>();
    game.run(popupMotion);
    return *popup;
}

/// Starts the level from its popup and waits for the player's first move.
inline GameScene& beginFight(playtest::Driver& game) {
    game.tap("beginBtn");
    auto* fight = game.waitFor<GameScene>(sceneTimeout);
    game.waitUntil([&] { return fight->awaitsMove(); }, sceneTimeout);
    return *fight;
}

/// Fells whoever stands for the side, until the condition holds.
inline void fell(playtest::Driver& game, GameScene& fight, Side side, const std::function<bool()>& until) {
    game.waitUntil(
        [&] {
            if (Pet& pet = fight.fighter(side); !pet.isDead())
                fight.currentBloodBar(side, pet.getTotalBloodNum() * 10, false, SkillId::None);
            return until();
        },
        90);
}

inline bool offersRevive(const GameScene& fight) {
    return fight.getChildByTag(BattleNodeTag::reviveDialog) != nullptr;
}

/// Loses the whole team and waits for the offer of a revive to be on show.
inline void loseTheTeam(playtest::Driver& game, GameScene& fight) {
    fell(game, fight, Side::Hero, [&] { return offersRevive(fight); });
    game.run(popupMotion);
}

/// Declines the revive and waits until the defeat's buttons take touches.
inline GameResultLayer& declineTheRevive(playtest::Driver& game) {
    game.tap("closeBtn");
    auto* result = game.waitFor<GameResultLayer>();
    ui::Widget* replay = result->getLayout()->find("restartBtn");
    game.waitUntil([&] { return replay->isVisible() && replay->getScale() >= 1; }, 30);
    return *result;
}

/// A player past the first fight and the whole tutorial, whose steps the touches below would otherwise
/// have to follow.
class ARoad : public testing::Test {
protected:
    static constexpr int guidelines = 24;

    ARoad() {
        EXPECT_EQ(Store::instance().open(folder.path()), std::nullopt);
        for (int guideline = 1; guideline <= guidelines; ++guideline)
            Store::instance().setInt(fmt::format("GuidancePoint{}_Checked", guideline),
                                     static_cast<int>(GuidanceState::KeyPointPassed));
        Store::instance().close();
    }

    testing_support::TemporaryFolder folder;
};

} // namespace tilewander::road
