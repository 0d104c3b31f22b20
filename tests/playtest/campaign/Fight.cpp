// One fight, move by move: the best exchange a single look ahead finds, until a result is up.

#include "playtest/campaign/Choice.h"
#include "playtest/campaign/Player.h"

#include "Objects/Pet.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "Widgets/TipLayer.h"

#include <fmt/core.h>

namespace playtest::campaign {

using namespace tilewander;

namespace {

/// Game time after which a fight counts as hung.
constexpr float longestFight = 1800;
/// Time for the board to take the move before the player looks again.
constexpr float moveTaking = 0.3f;

bool isVictory(const GameResultLayer& result) {
    const engine::Node* panel = result.getLayout()->find("victory_panel");
    return panel && panel->isVisible();
}

} // namespace

Outcome Player::fight(int& rounds) {
    auto* scene = game_.waitFor<GameScene>(sceneChange);
    for (const double deadline = game_.elapsed() + longestFight; game_.elapsed() < deadline;) {
        if (followTutorial() || answerFightPopups())
            continue;
        if (auto* result = game_.tryFind<GameResultLayer>()) {
            rounds = scene->getRound();
            return isVictory(*result) ? Outcome::Won : Outcome::Lost;
        }
        if (!(scene->awaitsMove() && playMove(*scene)))
            game_.run(lookAgain);
    }
    throw std::runtime_error(fmt::format("the fight has not ended after {} s", longestFight));
}

bool Player::playMove(GameScene& scene) {
    const AngerType charges = scene.fighter(Side::Hero).getAngerType();
    const auto best = bestMove(scene.snapshot(), charges);
    if (!best)
        return false;
    game_.swipe(scene.cellWorldPosition(best->move.from), scene.cellWorldPosition(best->move.to), swipeTime);
    // A move that the board undoes leaves it awaiting the next at once.
    (void)game_.runUntil([&] { return !scene.awaitsMove(); }, moveTaking);
    return true;
}

bool Player::answerFightPopups() {
    auto* scene = game_.tryFind<GameScene>();
    auto* revive = scene ? scene->getChildByTag<TipLayer>(BattleNodeTag::reviveDialog) : nullptr;
    if (!revive || revive->isClosing())
        return false;
    // A revive is paid for, so it is declined.
    game_.run(popupMotion);
    game_.tap(revive->getCloseButton());
    game_.run(popupMotion);
    return true;
}

} // namespace playtest::campaign
