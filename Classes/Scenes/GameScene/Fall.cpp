#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Candy.h"
#include "Objects/ComboLabel.h"
#include "Rules/Falling.h"
#include "Scenes/GameScene/GameScene.h"
#include "config/GameAwardConfig.h"
#include "config/GameLootConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

constexpr int pieceZ = 1;
constexpr float pieceShare = 0.9f;
constexpr float spawnFallTime = 0.4f;
constexpr float fallTime = 0.3f;
constexpr float squashFactor = 0.8f;
constexpr float squashTime = 0.1f;
constexpr float handOverDelay = 0.1f;
constexpr float fightDelay = 0.5f;

enum class LootKind { Gift = 0, Award = 1 };

/// The colours that the tutorial's steps deal, so that the move it teaches is there. Each runs on from
/// where it stopped for the whole run of the program; past its end the colours are random.
struct ColourScript {
    std::vector<int> steps;
    std::vector<int> colours;
    mutable std::size_t next = 0;
};

std::array<ColourScript, 2>& colourScripts() {
    static std::array<ColourScript, 2> scripts{
        ColourScript{{8, 12, 17}, {2, 2, 2, 2, 3, 2, 3, 2, 2, 2, 2}},
        ColourScript{{24, 27, 28}, {3, 2, 4, 6, 2, 6, 4, 3, 4}},
    };
    return scripts;
}

int currentStep() {
    return GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId();
}

/// The steps whose board must not be cluttered with loot.
bool stepKeepsLootAway(int step) {
    return step == 24 || step == 27 || step == 28;
}

/// Turns a new piece into the award drawn for it; false for an award that the board cannot show.
bool becomeAward(Candy& piece, PveRewardItem award) {
    constexpr int eggs = -1;
    switch (toInt(award.id)) {
    case toInt(ItemId::LargePotion): piece.beExp(0); break;
    case toInt(ItemId::MediumPotion): piece.beExp(1); break;
    case toInt(ItemId::LargeCoinJewel): piece.beJewel(2); break;
    case toInt(ItemId::SmallCoinJewel): piece.beJewel(3); break;
    case toInt(ItemId::SmallDiamondJewel): piece.beJewel(1); break;
    case toInt(ItemId::LargeDiamondJewel): piece.beJewel(0); break;
    case toInt(ItemId::MediumSkillBook): piece.beSkillBook(1); break;
    case toInt(ItemId::LargeSkillBook): piece.beSkillBook(0); break;
    case eggs: piece.beEggs(); return true;
    default: return false;
    }
    piece.setLoot(award);
    return true;
}

} // namespace

// The board's heartbeat: pieces fall into empty cells, new ones come in at the spawn cells, and each
// rest is swept, so that a cascade is a chain of rests, sweeps, removals and falls.
void GameScene::update(float /*dt*/) {
    if (reshuffling_ || propSelected_)
        return;
    rules::Board board = snapshot();
    Settling settling;
    spawnPieces(board, settling);
    dropPieces(board, settling);
    // Changing pieces match as soon as their colour fits.
    if (settling.colourChanging)
        checkCandy();
    noteRest(settling.atRest && effectsRunning_ == 0);
}

bool GameScene::awaitsMove() const {
    return touchEnabled_ && !boardWasMoving_ && !fightPending_ && !reshuffling_ && !propBusy_ &&
           effectsRunning_ == 0;
}

void GameScene::disturb() {
    boardWasMoving_ = true;
    unschedule(&GameScene::finishMoveCallBack);
    unschedule(&GameScene::noteCandyAction);
}

void GameScene::spawnPieces(rules::Board& board, Settling& settling) {
    for (const int spawn : spawnCells_) {
        if (const auto& piece = board[spawn].piece) {
            settling.atRest = settling.atRest && !piece->moving && piece->type != CandyType::Spent;
            settling.colourChanging = settling.colourChanging || piece->changesColour;
            continue;
        }
        const std::vector<int> run = rules::spawnRun(board, spawn);
        for (std::size_t depth = 0; depth < run.size(); ++depth) {
            const int target = run[depth];
            if (Candy* piece = spawnPiece(spawn, target, static_cast<int>(depth)))
                board.cells[static_cast<std::size_t>(target)].piece = piece->getState();
        }
        settling.atRest = settling.atRest && run.empty();
    }
}

Candy* GameScene::spawnPiece(int spawnCell, int target, int depth) {
    Candy* piece = makeCandy(nextColour(), target, pieceShare);
    if (!piece)
        return nullptr;
    piece->setNewHere(true);
    const Point spawnAt = getCandyOrigPos(spawnCell);
    const Point start = spawnAt + Point{0, cellWidth_ / 2 + static_cast<float>(depth) * cellWidth_};
    piece->setPosition(start);
    candyBatch_->addChild(piece, pieceZ, target);
    maybeMakeLoot(*piece);
    drop(*piece, target, spawnFallTime);

    // Nothing masks what lies above the spawn cell, so a new piece fades in as it crosses its upper edge.
    const float speed = (start.y - getCandyOrigPos(target).y) / spawnFallTime;
    if (speed > 0) {
        const float edge = spawnAt.y + cellWidth_ / 2;
        const float wait = std::max(start.y - (edge + cellWidth_ / 2), 0.0f) / speed;
        piece->setOpacity(0);
        piece->runAction(sequence(delay(wait), fadeIn(cellWidth_ / speed)));
    }
    return piece;
}

CandyType GameScene::nextColour() const {
    const int step = currentStep();
    for (const ColourScript& script : colourScripts()) {
        if (std::ranges::find(script.steps, step) != script.steps.end() &&
            script.next < script.colours.size())
            return CandyType{script.colours[script.next++]};
    }
    return CandyType{chance::roll(colourCount) + toInt(CandyType::FirstColour)};
}

void GameScene::maybeMakeLoot(Candy& piece) {
    if (guidedFight_ || stepKeepsLootAway(currentStep()))
        return;
    LootKind wanted = LootKind::Award;
    if (lootItemCount_ < 1) {
        if (giftCount_ < 2 && chance::fraction() > 0.5f)
            wanted = LootKind::Gift;
    } else if (giftCount_ <= 1) {
        wanted = LootKind::Gift;
    } else {
        return;
    }

    const GameLootConfig* row = GameLootConfig::getByRoundAndType(round_, toInt(wanted));
    if (!row)
        return;
    if (row->type == toInt(LootKind::Gift)) {
        piece.beGift();
        piece.showFlashAni(chance::fraction());
        ++giftCount_;
    } else if (row->type == toInt(LootKind::Award) &&
               becomeAward(piece, GameAwardConfig::getGameRewardItem(round_, toInt(LootKind::Award)))) {
        piece.showFlashAni(chance::fraction());
        ++lootItemCount_;
    }
}

void GameScene::dropPieces(rules::Board& board, Settling& settling) {
    for (auto cell = boardCells_.rbegin(); cell != boardCells_.rend(); ++cell) {
        if (const auto& piece = board[*cell].piece) {
            settling.atRest = settling.atRest && !piece->moving && piece->type != CandyType::Spent;
            settling.colourChanging = settling.colourChanging || piece->changesColour;
            continue;
        }
        // A cell shut in by ice, stones or boards waits for them to go without keeping the board awake.
        if (!rules::canBeReached(board, *cell))
            continue;
        settling.atRest = false;
        const int source = rules::fallSource(board, *cell);
        Candy* piece = candyAt(source);
        if (!piece)
            continue;
        drop(*piece, *cell, fallTime);
        board.cells[static_cast<std::size_t>(*cell)].piece = piece->getState();
        board.cells[static_cast<std::size_t>(source)].piece.reset();
    }
}

void GameScene::drop(Candy& piece, int cell, float duration) {
    piece.setMove(true);
    piece.setNewHere(true);
    piece.setTag(cell);
    piece.travel(sequence(moveTo(duration, getCandyOrigPos(cell)),
                          call([this, &piece] { updateCandyAction(piece); })));
}

void GameScene::updateCandyAction(Candy& piece) {
    playSound("LAND");
    // A piece that lands on something gives a little under its weight; one still on its way does not.
    const int below = grid_.beside(piece.getTag(), rules::down);
    const bool onBoard = std::ranges::find(boardCells_, below) != boardCells_.end();
    const Candy* under = candyAt(below);
    if (onBoard && (!under || !under->isAtRest())) {
        piece.setMove(false);
        return;
    }
    piece.pulse(squashFactor, squashTime);
    piece.runAfter(2 * squashTime, [&piece] { piece.setMove(false); });
}

void GameScene::noteRest(bool atRest) {
    if (!atRest) {
        if (!boardWasMoving_)
            disturb();
        return;
    }
    if (boardWasMoving_) {
        boardWasMoving_ = false;
        checkCandy();
        scheduleOnce(&GameScene::finishMoveCallBack, handOverDelay);
    } else if (fightPending_ && (energy_ >= 1 || angerInFlight())) {
        // Asked again at every rest until the anger pieces have landed.
        scheduleOnce(&GameScene::finishMoveCallBack, handOverDelay);
    }
}

void GameScene::finishMoveCallBack() {
    // The fight waits for the anger pieces to reach the skill bar; the next rest asks again.
    if (angerInFlight())
        return;
    if (reshuffling_)
        return;
    if (!fightPending_) {
        settleWithoutFight();
        return;
    }
    propAwaitsOutcome_ = false;
    // A cascade that no exchange started (a reshuffle's or a changing piece's) locks the board for the
    // round as a move does, until the fight gives it back.
    touchEnabled_ = false;
    swipeEnabled_ = false;
    colorChangeRule(1);
    comboCount_ = 0;
    comboPower_ = 0;
    if (comboLabel_) {
        comboLabel_->removeFromParent();
        comboLabel_ = nullptr;
    }
    runAfter(fightDelay, [this] {
        startFight(rules::heroHit(damageBase(Side::Hero), energy_));
        cutPower();
    });
    fightPending_ = false;
}

bool GameScene::angerInFlight() const {
    return angerCandyLayer_ && !angerCandyLayer_->getChildren().empty();
}

void GameScene::settleWithoutFight() {
    // A prop that removed nothing ends no turn, so the player may go on.
    if (propAwaitsOutcome_) {
        propAwaitsOutcome_ = false;
        touchEnabled_ = true;
    }
    // Whatever has changed the board since the last search, the player is shown a move or given one.
    if (touchEnabled_ && !isScheduled(&GameScene::noteCandyAction))
        noteCandy();
}

} // namespace tilewander
