/*
 * Brings the board's pieces in, in the style that initCandyEnterAni picks and stores in
 * enterStyle_. It must run first, because it puts each piece in the starting state that the later
 * steps animate from. showGridBgAni then fades the grid in and, a little later, calls
 * showCandyEnterAni, which starts the pop, slide or spiral. Each of these returns the seconds
 * until its last arrival, and only after that wait do the late pieces fade in and
 * candyEnterAniCallback run.
 */
#include "Objects/Candy.h"
#include "Rules/BoardShape.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr float gridFade = 0.4f;
// Shorter than gridFade, so the pieces set off while the grid is still half faded in.
constexpr float piecesAfterGrid = 0.2f;
constexpr float obstacleFade = 0.5f;

constexpr float popSpread = 0.6f;
constexpr float popTime = 0.3f;

constexpr float slideSpread = 0.2f;
constexpr float slideStagger = 0.1f;
constexpr float slideTime = 0.2f;
constexpr float slideFade = 0.1f;
constexpr float squash = 0.8f;
constexpr float squashTime = 0.1f;

constexpr float spiralStagger = 0.15f;
constexpr float spiralTime = 0.3f;

// The code tests for Pop and Spiral by name and treats every other value as a slide, so a new
// style that does not slide needs its own case in initCandyEnterAni and showCandyEnterAni.
enum Style { Pop = 1, FromLeft, FromRight, FromAbove, FromBelow, Spiral };

/// Where a sliding piece starts, from its cell's centre.
Point slideStart(int style, float cellSide) {
    // All pieces get the same offset, so the board slides in as a whole picture. With a cell of 80
    // and a board of 720, the left start is 40 - 720 = -680 and the right one 720 + 40 = 760.
    constexpr float side = GameScene::boardSide;
    switch (style) {
    case FromLeft: return {cellSide / 2 - side, 0};
    case FromRight: return {side + cellSide / 2, 0};
    case FromAbove: return {0, side + cellSide / 2};
    default: return {0, cellSide / 2 - side};
    }
}

/// A virus breathes again once it stands in its cell.
void settle(Candy& piece) {
    if (piece.getType() == CandyType::Virus)
        piece.beVirus();
}

} // namespace

void GameScene::initCandyEnterAni() {
    enterStyle_ = rules::entranceStyleFor(grid_, enterStyle_);
    for (Candy* piece : allCandies()) {
        switch (enterStyle_) {
        case Pop: piece->holdScale(0); break;
        case Spiral:
            // The spiral only scales its pieces and never fades them, so they have to be opaque
            // from the start; the pop and the slides fade theirs in themselves.
            piece->holdScale(0);
            piece->setOpacity(opaque);
            break;
        default:
            piece->holdScale(1);
            // The offset is added to the current position, so a second call before the slide would
            // push the piece out twice.
            piece->setPosition(piece->getPosition() + slideStart(enterStyle_, cellWidth_));
            break;
        }
    }
}

void GameScene::showGridBgAni() {
    for (const auto& child : gridLayer_->getChildren())
        child->runAction(fadeTo(gridFade, opaque));
    gridLayer_->runAction(sequence(delay(piecesAfterGrid), call([this] { showCandyEnterAni(); })));
}

void GameScene::showCandyEnterAni() {
    const float entrance = enterStyle_ == Pop      ? popPiecesIn()
                           : enterStyle_ == Spiral ? spiralPiecesIn()
                                                   : slidePiecesIn();
    // One wait on the batch stands for all pieces, so the callback runs once, even on an empty
    // board, where the wait is 0.
    candyBatch_->runAction(sequence(delay(entrance), call([this] {
                                        showObstacleAni();
                                        candyEnterAniCallback();
                                    })));
}

float GameScene::popPiecesIn() {
    float end = 0;
    for (Candy* piece : allCandies()) {
        const float wait = chance::fraction() * popSpread;
        piece->runAction(sequence(delay(wait),
                                  together(fadeTo(popTime, opaque), scaleTo(popTime, piece->getOrigScale())),
                                  callWithNode([piece](Node&) { settle(*piece); })));
        end = std::max(end, wait + popTime);
    }
    return end;
}

float GameScene::slidePiecesIn() {
    float end = 0;
    for (const auto& group : rules::entranceGroups(grid_, enterStyle_)) {
        const float start = slideSpread * chance::fraction();
        for (std::size_t entry = 0; entry < group.size(); ++entry) {
            Candy* piece = candyAt(group[entry]);
            if (!piece)
                continue; // A hole or an empty cell keeps its place in the timing.
            // The third entry of a group that starts at 0.1 waits 0.1 + 2 * 0.1 = 0.3 and lands at
            // 0.5, whether or not the first two cells hold pieces.
            const float wait = start + slideStagger * static_cast<float>(entry);
            auto arrive = together(sineOut(moveTo(slideTime, getCandyOrigPos(group[entry]))),
                                   fadeTo(slideFade, opaque));
            piece->runAction(sequence(delay(wait), std::move(arrive),
                                      call([piece] { piece->pulse(squash, squashTime); })));
            // The squash after landing is not counted, so the entrance may be reported as over
            // while the last piece still pulses.
            end = std::max(end, wait + slideTime);
        }
    }
    return end;
}

float GameScene::spiralPiecesIn() {
    float end = 0;
    const auto order = rules::spiralOrder(grid_);
    for (std::size_t entry = 0; entry < order.size(); ++entry) {
        // Cells of one wave share their wait: wave 2 starts at 0.3 and is full size at 0.6.
        const float wait = spiralStagger * static_cast<float>(rules::spiralWave(static_cast<int>(entry)));
        end = std::max(end, wait + spiralTime);
        if (Candy* piece = candyAt(order[entry]))
            piece->runAction(sequence(delay(wait), scaleTo(spiralTime, piece->getOrigScale()),
                                      callWithNode([piece](Node&) { settle(*piece); })));
    }
    return end;
}

void GameScene::showObstacleAni() {
    for (Candy* object : lateComers_)
        object->runAction(fadeTo(obstacleFade, opaque));
    // Emptied so that a later call fades only pieces listed since.
    lateComers_.clear();
}

} // namespace tilewander
