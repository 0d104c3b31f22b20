#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Candy.h"
#include "Objects/PropsEx.h"
#include "Scenes/GameScene/GameScene.h"
#include "Widgets/Effect.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

// What each prop does to the board, at the moment its animation reaches the piece.
namespace tilewander {
namespace {

/// The rocket climbs a row in this many seconds.
constexpr float rocketRowTime = 0.088f;
constexpr int hitZ = 100;
constexpr int liftedZ = 100;
constexpr int underLiftedZ = 99;
constexpr float swapSecondsPerUnit = 0.005f;
constexpr float swapLongest = 0.8f;
constexpr float swapArc = 0.4f; ///< Of the distance between the two.

CandyType randomColour() {
    return CandyType{chance::roll(colourCount) + toInt(CandyType::FirstColour)};
}

/// A colour bomb that a prop sets off clears a colour of chance.
void lendRandomColour(Candy& piece) {
    if (piece.getFlag() == CandyFlag::ColourBomb)
        piece.setType(randomColour());
}

void tellTutorial() {
    GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
}

} // namespace

void GameScene::propsAction(PropsEx& prop) {
    const int first = prop.getObjCandy1();
    const int second = prop.getObjCandy2();
    prop.setObjCandy1(PropsEx::noPick);
    prop.setObjCandy2(PropsEx::noPick);
    moveMade_ = true;
    // Even a prop that changes nothing is followed by a look at the board, which gives the move back.
    propAwaitsOutcome_ = true;
    disturb();
    switch (prop.getPropType()) {
    case PropType::Hammer: hammer(first); break;
    case PropType::Rocket: rocket(first); break;
    case PropType::Balloon: balloon(first); break;
    case PropType::Swap: swapByProp(first, second); break;
    case PropType::Freeze: break;
    }
}

void GameScene::hammer(int cell) {
    if (Candy* web = webAt(cell)) {
        web->removeFromParent();
        touchEnabled_ = true;
        playSound("ICE_CLEAR");
        return;
    }
    Candy* piece = candyAt(cell);
    if (!piece)
        return;
    lendRandomColour(*piece);
    piece->setDestroyByProp(true);
    playSound("HUMMER");
    removeCandy(piece);
    tellTutorial();
}

void GameScene::rocket(int cell) {
    const int column = grid_.colOf(cell);
    const int rows = grid_.rows;
    std::vector<std::pair<Ref<Candy>, float>> pieces;
    int power = 0;
    // It flies up from below the board, so the lowest row goes first.
    for (int row = 0; row < rows; ++row) {
        const int target = grid_.cellAt(row, column);
        const float wait = static_cast<float>(rows - row) * rocketRowTime;
        if (Ref<Candy> web = webAt(target)) {
            boardEffect(wait, [web] { web->removeFromParent(); });
            continue;
        }
        Ref<Candy> piece = candyAt(target);
        if (!piece || piece->getIsLoot() || piece->isSpent())
            continue;
        lendRandomColour(*piece);
        power += piece->power();
        pieces.emplace_back(std::move(piece), wait);
    }
    // The column's summed power shows over its top piece, which its energy leaves from.
    if (!pieces.empty()) {
        Candy& top = *pieces.front().first;
        top.showPowerSum(power, getCandyOrigPos(top.getTag()));
    }
    for (const auto& [piece, wait] : pieces)
        boardEffect(wait, [this, target = piece] { removeCandyForHuoJian(*target); });
    tellTutorial();
}

void GameScene::removeCandyForHuoJian(Candy& piece) {
    if (!isOnBoard(piece))
        return;
    Effect("daojudonghua", *propsEffectLayer_, hitZ)
        .at(propsEffectLayer_->convertToNodeSpace(piece.getWorldPosition()))
        .playOut("pengzhuang");
    piece.setDestroyByProp(true);
    removeCandy(&piece);
    // Ice kept it on its cell: the sum is not shown later, by a match that takes it.
    if (isOnBoard(piece)) {
        piece.setShowPowerNum(false);
        piece.setTotalPowerNum(0);
    }
}

void GameScene::balloon(int cell) {
    Candy* piece = candyAt(cell);
    if (!piece || piece->getIsLoot())
        return;
    if (piece->getFlag() == CandyFlag::ColourBomb) {
        lendRandomColour(*piece);
        removeCandy(piece);
    } else if (iceAt(cell)) {
        // It only breaks the ice, and the turn goes on.
        removeCandy(piece);
        touchEnabled_ = true;
    } else {
        // Whatever it was, it now takes every piece of its colour with it.
        piece->setProFlag(piece->getFlag());
        piece->setFlag(CandyFlag::ColourBomb);
        piece->setDestroyByProp(true);
        removeCandy(piece);
    }
    tellTutorial();
}

void GameScene::swapByProp(int first, int second) {
    Candy* a = candyAt(first);
    Candy* b = candyAt(second);
    if (!a || !b || a == b) {
        touchEnabled_ = true;
        return;
    }
    swapPropMode_ = true;
    selectedCell_ = rules::noCell;
    const int aZ = a->getZOrder();
    const int bZ = b->getZOrder();
    a->setMove(true);
    b->setMove(true);
    a->setZOrder(liftedZ);
    b->setZOrder(underLiftedZ);

    const float apart = distance(a->getPosition(), b->getPosition());
    const float time = std::min(swapSecondsPerUnit * apart, swapLongest);
    b->travel(jumpTo(time, getCandyOrigPos(first), swapArc * apart, 1));
    Ref<Candy> mover = a;
    Ref<Candy> other = b;
    a->travel(sequence(jumpTo(time, getCandyOrigPos(second), -swapArc * apart, 1),
                       call([this, mover, other, aZ, bZ] {
                           mover->setZOrder(aZ);
                           other->setZOrder(bZ);
                           swapCandyTagByProps(*mover, *other);
                           swapPropMode_ = false;
                       })));
}

void GameScene::swapCandyTagByProps(Candy& first, Candy& second) {
    const int firstCell = first.getTag();
    const int secondCell = second.getTag();
    first.setMove(false);
    second.setMove(false);
    // Nothing is given back: whatever the two make where they land is the prop's work.
    log::info("SwapByPros");
    second.setTag(firstCell);
    first.setTag(secondCell);
    second.setNewHere(true);
    first.setNewHere(true);
    checkCandyForDestroy(firstCell, true);
    checkCandyForDestroy(secondCell, true);
    playSound("LAND");
}

} // namespace tilewander
