#include "Core/MusicEngine.h"
#include "Objects/Candy.h"
#include "Objects/ComboLabel.h"
#include "Rules/Fight.h"
#include "Rules/Match.h"
#include "Scenes/GameScene/GameScene.h"
#include "Widgets/Placing.h"
#include "engine/action/Actions.h"

#include <fmt/format.h>

#include <algorithm>

namespace tilewander {
namespace {

constexpr int comboLabelZ = 100;
constexpr int glowZ = 100;
/// The sweep looks again after a piece has kept its cell, since it may match anew.
constexpr float recheckDelay = 0.3f;
/// The cascade that the label shows first: the player's own match is the first link of the chain.
constexpr std::string_view firstChain = "2";

} // namespace

void GameScene::checkCandyForDestroy(int cell, bool byMove) {
    Candy* piece = candyAt(cell);
    // A piece that already holds a verdict waits for the sweep to make it special.
    if (!piece || !rules::startsMatch(piece->getState()) || piece->getProFlag() != CandyFlag::Plain ||
        (!byMove && !piece->getNewHere()))
        return;
    // Changing pieces stay candidates of every sweep.
    if (!piece->getColorChange())
        piece->setNewHere(false);
    if (piece->getIsLoot() && std::ranges::find(exitCells_, cell) != exitCells_.end()) {
        piece->setRemove(true);
        return;
    }
    const auto verdict = rules::judgeMatch(snapshot(), cell);
    if (!verdict) {
        // The swap prop's exchange stands even when it matches nothing; the player goes on, unless the
        // other piece of the exchange has matched.
        const auto marked = [](const Ref<Candy>& other) { return other->getRemove(); };
        if (swapPropMode_ && std::ranges::none_of(allCandies(), marked)) {
            touchEnabled_ = true;
            noteCandy();
        }
        return;
    }
    // Loot goes with its run but turns into nothing.
    if (piece->getFlag() == CandyFlag::Plain && isColour(piece->getType()))
        piece->setProFlag(verdict->earns);
    piece->setShowPowerNum(true);
    if (byMove) {
        touchEnabled_ = false;
        comboCount_ = 0;
        comboPower_ = 0;
    } else {
        ++comboCount_;
    }
    playSound(rules::clearSound(comboCount_));
    scoreMatch(*piece, *verdict);
    if (comboCount_ > 0)
        showCombo();
}

void GameScene::scoreMatch(Candy& piece, const rules::Verdict& verdict) {
    const int index = rules::scoreIndex(comboCount_);
    const int power = rules::pieceEnergy(index);
    const auto score = [&](Candy& scored) {
        scored.setScorePlusIndex(index);
        if (comboCount_ > 0)
            comboPower_ += power;
    };
    // The piece at the heart of the match shows the power of the whole run when it goes.
    if (piece.getProFlag() == CandyFlag::Plain) {
        score(piece);
        piece.setTotalPowerNum(power);
        piece.setRemove(true);
    } else {
        matchedCandies_.emplace_back(&piece);
        if (piece.getScorePlusIndex() == Candy::unscored) {
            score(piece);
            piece.setTotalPowerNum(power);
        }
    }
    for (const int cell : verdict.others) {
        Candy* other = candyAt(cell);
        if (!other)
            continue;
        if (other->getScorePlusIndex() == Candy::unscored) {
            score(*other);
            piece.setTotalPowerNum(piece.getTotalPowerNum() + power);
        }
        other->setRemove(true);
    }
    const Point powerShift = Point{verdict.powerRight, verdict.powerUp} * cellWidth_;
    piece.setShowPowerNumPos(getCandyOrigPos(piece.getTag()) + powerShift);
    // A piece that turns special hands its power over now; the others when they are removed.
    if (piece.getProFlag() != CandyFlag::Plain)
        addPower(piece.getTag());
}

void GameScene::showCombo() {
    comboPower_ = rules::heroHit(damageBase(Side::Hero), comboPower_);
    if (!comboLabel_ && boardLayer_) {
        if (ComboLabel* label = ComboLabel::createWithCombo(firstChain, fmt::format("{}", comboPower_))) {
            boardLayer_->addChild(label, comboLabelZ);
            label->placeInCorner();
            comboLabel_ = label;
        }
    }
    if (comboLabel_)
        comboLabel_->combo(comboCount_, comboPower_);
    comboPower_ = 0;
}

void GameScene::checkCandy() {
    for (const int cell : boardCells_)
        checkCandyForDestroy(cell, false);
    for (const int cell : boardCells_) {
        // Removing one piece may take others with it, so each cell is looked at afresh.
        Candy* piece = candyAt(cell);
        if (piece && piece->getRemove() && piece->getType() != CandyType::Virus)
            removeCandy(piece);
    }
    for (const Ref<Candy>& piece : std::exchange(matchedCandies_, {}))
        promote(*piece);
    if (std::exchange(recheckPending_, false))
        boardEffect(recheckDelay, [this] { checkCandy(); });
}

void GameScene::promote(Candy& piece) {
    const CandyFlag earned = piece.getProFlag();
    piece.setProFlag(CandyFlag::Plain);
    piece.setScorePlusIndex(Candy::unscored);
    piece.setShowPowerNum(false);
    piece.setShowPowerNumPos({});
    piece.setTotalPowerNum(0);
    // An effect of this sweep may have taken it, or made it special already.
    if (!isOnBoard(piece) || piece.getFlag() != CandyFlag::Plain)
        return;
    const int cell = piece.getTag();
    if (iceAt(cell))
        ice_clear(cell);
    else if (!piece.getDestroyByProp())
        cleanUpAround(piece);
    if (earned == CandyFlag::Plain)
        return;

    const CandyType type = piece.getType();
    if (chargesHero(AngerType{toInt(type)})) {
        if (Candy* copy = initAngerTypeCandy(type, piece.getPosition(), earned))
            showAngerTypeCandyAni(*copy, std::nullopt);
    } else {
        angerAccumulate(rules::angerKindOf(earned));
    }
    piece.become(earned, false);
    showBeSpecialCandyAni(piece);
    isGiftCandy(&piece);
}

void GameScene::showBeSpecialCandyAni(const Candy& piece) {
    if (!gridLayer_)
        return;
    const Point at = gridLayer_->convertToNodeSpace(piece.getWorldPosition());
    Sprite* rays = addPicture(*gridLayer_, "spCandyGuang.png", {.at = at, .z = glowZ});
    rays->setScale(0.8f);
    rays->setOpacity(128);
    rays->runAction(together(rotateBy(0.4f, 380), scaleTo(0.2f, 1), fadeTo(0.1f, opaque)));
    rays->runAction(sequence(delay(0.3f), fadeTo(0.1f, 0), removeSelf()));
    Sprite* ring = addPicture(*gridLayer_, "spCandyDi.png", {.at = at, .z = glowZ});
    ring->setScale(0.8f);
    ring->runAction(sequence(together(scaleTo(0.4f, 1.2f), fadeOut(0.3f)), removeSelf()));
}

} // namespace tilewander
