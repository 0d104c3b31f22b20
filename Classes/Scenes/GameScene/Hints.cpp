#include "Core/Global.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Objects/Candy.h"
#include "Rules/Moves.h"
#include "Scenes/GameScene/GameScene.h"
#include "Widgets/Layering.h"
#include "Widgets/SysTipLayer.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr float hintInterval = 3.0f;
constexpr float hintSwell = 1.2f;
constexpr float hintSwellTime = 0.2f;
constexpr int hintSwells = 2;

constexpr float shuffleJumpTime = 0.8f;
constexpr float shuffleJumpHeight = 220;
constexpr float shuffleSettleTime = 0.9f;
/// A reshuffle always deals a move, but the sweep after it may take that move away again; past this many
/// in a row the board gives up.
constexpr int reshufflesAllowed = 3;

constexpr int stuckShakes = 20;
constexpr float stuckShakeStep = 0.05f;
constexpr float stuckWait = 3.0f;
constexpr std::string_view stuckText = "没有糖果可以消除了，游戏结束";

/// The first move met in `cells` from position `from` up to `to`.
std::optional<rules::Move> findNoteCandy(const rules::Board& board, const std::vector<int>& cells, int from,
                                         int to) {
    for (int position = from; position < to; ++position) {
        if (auto move = rules::findMove(board, cells[static_cast<std::size_t>(position)]))
            return move;
    }
    return std::nullopt;
}

/// How the deal was worked out, so that a board that ends stuck can be followed in the log.
void logReshuffle(const rules::Reshuffle& plan) {
    const auto three = [](std::string_view format, const rules::Reshuffle::Three& values) {
        log::info("{}", Lang::format(format, values[0], values[1], values[2]));
    };
    three("From: %d %d %d", plan.sources);
    three("To: %d %d %d", plan.shape);
    three("FrIndex:%d %d %d", plan.sourceAt);
    three("Index1:%d %d %d", plan.shapeAt);
    three("Index2:%d %d %d", plan.shapeUsed);
    for (const auto& [at, with, outcome] : plan.draws) {
        using enum rules::Reshuffle::Draw::Outcome;
        switch (outcome) {
        case AtHeld: log::info("{}", Lang::format("i:%d", at)); break;
        case WithHeld: log::info("{}", Lang::format("rand:%d", with)); break;
        case Exchanged: log::info("{}", Lang::format("i:%d rand:%d", at, with)); break;
        }
    }
}

} // namespace

void GameScene::noteCandy() {
    hintCandies_.clear();
    unschedule(&GameScene::noteCandyAction);
    // A board that its map failed to give has nothing to search or to shuffle; that is no defeat.
    if (boardCells_.empty())
        return;
    const rules::Board board = snapshot();
    const int count = static_cast<int>(boardCells_.size());
    // The search starts at a random cell, so that the same corner is not always shown.
    const int start = chance::roll(count);
    auto move = findNoteCandy(board, boardCells_, start, count);
    if (!move)
        move = findNoteCandy(board, boardCells_, 0, start);

    if (!move) {
        // A piece still on its way would lose the end of its fall to the deal's jump and never come to
        // rest; the board's next rest looks again.
        const auto inFlight = [&board](int cell) { return board[cell].piece && board[cell].piece->moving; };
        if (!reshuffling_ && std::ranges::none_of(boardCells_, inFlight))
            candyRefresh();
        return;
    }
    reshufflesInARow_ = 0;
    for (const int cell : move->hint) {
        if (Candy* piece = candyAt(cell))
            hintCandies_.emplace_back(piece);
    }
    schedule(&GameScene::noteCandyAction, hintInterval);
}

void GameScene::noteCandyAction() {
    if (guidedFight_)
        return;
    for (const Ref<Candy>& piece : hintCandies_) {
        if (piece->getParent())
            piece->pulse(hintSwell, hintSwellTime, hintSwells);
    }
}

void GameScene::candyRefresh() {
    playSound("RE_FRESH");
    reshuffling_ = true;
    boardWasMoving_ = true;
    unschedule(&GameScene::noteCandyAction);
    unschedule(&GameScene::finishMoveCallBack);
    unscheduleUpdate();
    removeSelectedCandyTips();
    selectedCell_ = rules::noCell;

    ++reshufflesInARow_;
    const auto plan = reshufflesInARow_ <= reshufflesAllowed ? rules::planReshuffle(snapshot(), chance::roll)
                                                             : std::nullopt;
    if (!plan) {
        candyCanNotRefreshTips();
        return;
    }

    logReshuffle(*plan);

    // Every piece is taken before any changes its cell, since the cells are swapped among them.
    Candies moving;
    for (const int cell : plan->from)
        moving.emplace_back(candyAt(cell));
    const float height = shuffleJumpHeight * Global::toIns()->getimageScale();
    for (std::size_t k = 0; k < moving.size(); ++k) {
        const int cell = plan->to[k];
        log::info("{}", Lang::format("%d new:%d old:%d", static_cast<int>(k), cell, plan->from[k]));
        Candy* piece = moving[k];
        if (!piece)
            continue;
        piece->setTag(cell);
        piece->setNewHere(true);
        piece->holdScale(1);
        piece->travel(jumpTo(shuffleJumpTime, getCandyOrigPos(cell), height, 1));
    }
    scheduleOnce(&GameScene::setbRefreshFalse, shuffleSettleTime);
}

void GameScene::setbRefreshFalse() {
    reshuffling_ = false;
    checkCandy();
    scheduleUpdate();
}

void GameScene::candyCanNotRefreshTips() {
    // A revived board starts its count afresh.
    reshufflesInARow_ = 0;
    const float step = 2 * Global::toIns()->getimageScale();
    for (const Ref<Candy>& piece : allCandies()) {
        piece->travel(
            repeat(sequence(moveBy(stuckShakeStep, {step, 0}), moveBy(stuckShakeStep, {-2 * step, 0}),
                            moveBy(stuckShakeStep, {step, 0})),
                   stuckShakes));
    }
    showToast(*this, stuckText, zOrder::tip);
    scheduleOnce(&GameScene::candyCanNotRefreshCallBack, stuckWait);
}

void GameScene::candyCanNotRefreshCallBack() {
    openReliveLayer();
}

} // namespace tilewander
