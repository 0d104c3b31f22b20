/*
 * Applies what happens between rounds: viruses spread or are cleared, and colour-changing pieces
 * are stopped or set going. virusCleanUp records a cleared virus in virusCleared_, which virusRule
 * reads and resets together with moveMade_, so the clearing has to come before virusRule in a
 * round. noViruses_ and noColorChange_ are set when a scan finds no such piece, and from then on
 * the rules return early. Code that brings in such pieces later must reset these flags.
 */
#include "Objects/Candy.h"
#include "Rules/BoardShape.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr int creepingVirusZ = 200;
constexpr float creepTime = 0.8f;

/// The creeping virus is drawn heading right.
float headingTowards(rules::Step step) {
    if (step == rules::up)
        return -90;
    if (step == rules::down)
        return 90;
    return step == rules::left ? 180 : 0;
}

} // namespace

// Viruses spread once after every round in which the player moved, unless a virus was cleared in it.

std::vector<int> GameScene::virusGetTag() {
    // Besides listing the cells, an empty result sets noViruses_ and so switches virusRule off.
    std::vector<int> viruses;
    std::ranges::copy_if(boardCells_, std::back_inserter(viruses), [this](int cell) {
        const Candy* piece = candyAt(cell);
        return piece && piece->getType() == CandyType::Virus;
    });
    if (viruses.empty())
        noViruses_ = true;
    return viruses;
}

void GameScene::virusRule() {
    // Leaving here without a move keeps virusCleared_ as it is, so an earlier clearing still holds
    // back the spread after the next move.
    if (noViruses_ || !moveMade_)
        return;
    if (!virusCleared_)
        virusSpread(virusGetTag());
    virusCleared_ = false;
    moveMade_ = false;
}

void GameScene::virusSpread(std::vector<int> virusCells) {
    // When no spread can be picked, the round passes without a new virus.
    if (const auto spread = rules::pickSpread(snapshot(), std::move(virusCells), chance::roll))
        infect(spread->from, spread->to);
}

void GameScene::infect(int from, int to) {
    // The reference is copied into the callback below and keeps the piece alive while the virus
    // creeps. The cell `to` must hold a piece, as it is used unchecked.
    Ref<Candy> piece = candyAt(to);
    piece->catchVirus();

    auto* creeper = Sprite::createWithSpriteFrameName("obs_du.png");
    creeper->setPosition(cellWorldPosition(from));
    // Cells that aren't neighbours have no step between them, and the virus then faces right.
    creeper->setRotation(headingTowards(grid_.stepBetween(from, to).value_or(rules::right)));
    addChild(creeper, creepingVirusZ);
    auto creep = repeatForever(animate(numberedFrames("obs_du", {1, 2, 3, 4, 5, 6, 5, 4, 3, 2}), 0.1f));
    creeper->runAction(std::move(creep));
    creeper->runAction(sequence(moveTo(creepTime, cellWorldPosition(to)), call([creeper, piece] {
                                    // The crawling animation repeats for ever, so it is stopped by
                                    // hand. The piece turns into a virus here, 0.8 seconds after
                                    // it was caught.
                                    creeper->stopAllActions();
                                    creeper->removeFromParent();
                                    piece->beVirus();
                                })));
}

void GameScene::virusCleanUp(int row, int col) {
    const int cell = grid_.cellAt(row, col);
    for (const rules::Step side : rules::sides) {
        // A side beyond the grid needs no check of its own, as candyAt gives null for an index out
        // of range.
        Candy* piece = candyAt(grid_.beside(cell, side));
        if (!piece || piece->getType() != CandyType::Virus || piece->getVirusChanging())
            continue;
        virusCleared_ = true;
        // Cleared at once, marked or not: the sweeps pass viruses over, and a cleared piece is off the board.
        clearCandy(piece);
    }
}

// Colour-changing pieces hold their colour while a round is fought.

void GameScene::colorChangeOnOff(int mode) {
    Candies changing;
    for (const int cell : boardCells_) {
        if (Candy* piece = candyAt(cell); piece && piece->getColorChange())
            changing.emplace_back(piece);
    }
    if (changing.empty()) {
        noColorChange_ = true;
        return;
    }
    log::info("{}", mode == 0 ? "开启变色" : "关闭变色");
    // Mode 0 lets the colours run on; any other value holds them.
    for (Candy* piece : changing) {
        if (mode == 0)
            piece->colorChangeContinue();
        else
            piece->colorChangePause();
    }
}

void GameScene::colorChangeRule(int mode) {
    if (noColorChange_)
        return;
    log::info("resetColorChange");
    colorChangeOnOff(mode);
}

} // namespace tilewander
