#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Candy.h"
#include "Scenes/GameScene/GameScene.h"
#include "Widgets/Placing.h"
#include "engine/action/Actions.h"

#include <fmt/format.h>

// The player's move: a tap on a piece and then on a neighbour, or a swipe from one onto the other.
namespace tilewander {
namespace {

constexpr float selectedScale = 1.1f;
constexpr int selectionZ = 100;
constexpr float exchangeTime = 0.1f;
constexpr float swapBackTime = 0.2f;
constexpr float bumpTime = 0.1f;
constexpr float shakeStepTime = 0.08f;
constexpr float shakeReach = 5;

/// The swipe that goes one step that way.
AcceptAction swipeFor(rules::Step step) {
    if (step == rules::up)
        return AcceptAction::SwipeUp;
    if (step == rules::down)
        return AcceptAction::SwipeDown;
    return step == rules::left ? AcceptAction::SwipeLeft : AcceptAction::SwipeRight;
}

bool onlySwipes(AcceptAction accepted) {
    return accepted != AcceptAction::Any && accepted != AcceptAction::Tap;
}

/// A step on the board as an offset on the screen, where y points up.
Point offsetOf(rules::Step step, float length) {
    return Point{static_cast<float>(step.cols), static_cast<float>(-step.rows)} * length;
}

} // namespace

void GameScene::showSelectedCandyTips(int cell) {
    Candy* piece = candyAt(cell);
    if (!piece || !piece->isAtRest() || isImmovable(piece->getType()) || iceAt(cell) || webAt(cell) ||
        propSelected_)
        return;
    piece->holdScale(selectedScale);
    tipPiece_ = piece;
    const CandyType type = piece->getType();
    if (!isColour(type))
        return;
    const bool special = isLineOrBomb(piece->getFlag()) || isLineOrBomb(piece->getProFlag());
    const std::string picture = fmt::format("{}{}.png", special ? "selSpCandy" : "selCandy", toInt(type));
    const Point at = gridLayer_->convertToNodeSpace(piece->getWorldPosition());
    selectionTip_ = addPicture(*gridLayer_, picture,
                               {.at = at, .z = selectionZ, .tag = BattleNodeTag::selectionTip + cell});
}

void GameScene::removeSelectedCandyTips() {
    if (Node* tip = selectionTip_)
        tip->removeFromParent();
    selectionTip_ = nullptr;
    if (Candy* piece = tipPiece_)
        piece->holdScale(1);
    tipPiece_ = nullptr;
}

void GameScene::swapCandyTouchBegan(Candy& piece) {
    if (propSelected_)
        return;
    const int cell = piece.getTag();
    if (!grid_.stepBetween(selectedCell_, cell) || onlySwipes(getAcceptAction())) {
        removeSelectedCandyTips();
        selectedCell_ = cell;
        showSelectedCandyTips(cell);
        return;
    }
    removeSelectedCandyTips();
    exchange(piece);
}

void GameScene::swapCandyTouchMove(Candy& piece) {
    if (propSelected_)
        return;
    removeSelectedCandyTips();
    const auto step = grid_.stepBetween(selectedCell_, piece.getTag());
    if (!step || !allows(getAcceptAction(), swipeFor(*step)))
        return;
    if (exchange(piece))
        GuidanceHelper::sharedGuidanceHelper()->checkGuidanceGameAction();
}

bool GameScene::exchange(Candy& piece) {
    Candy* selected = candyAt(selectedCell_);
    // Once tried, the selection is spent, so that a finger that goes on moving does not exchange again.
    selectedCell_ = rules::noCell;
    // One exchange at a time: a second one started while the first is under way would be a second move.
    if (!selected || exchanging_ || refuseExchange(*selected, piece))
        return false;
    const Ref<Candy> first{selected};
    const Ref<Candy> second{&piece};
    const int from = first->getTag();
    const int to = second->getTag();
    exchanging_ = true;
    first->setMove(true);
    second->setMove(true);
    first->travel(moveTo(exchangeTime, getCandyOrigPos(to)));
    second->travel(sequence(moveTo(exchangeTime, getCandyOrigPos(from)),
                            call([this, first, second] { swapCandyTag(*first, *second); })));
    return true;
}

bool GameScene::refuseExchange(Candy& selected, Candy& piece) {
    const int s = selected.getTag();
    const int c = piece.getTag();
    const rules::Step way = grid_.stepBetween(s, c).value_or(rules::right);
    const auto both = [&](auto test) { return test(selected, s) || test(piece, c); };
    const auto shakeApart = [&] {
        shake(piece, way);
        shake(selected, way * -1);
    };
    if (selected.isSpent() || selected.getMove() || piece.getMove())
        return true;
    if (both([](const Candy& one, int) { return one.getType() == CandyType::Stone; })) {
        shake(selected, way);
    } else if (both([this](const Candy&, int cell) { return iceAt(cell) != nullptr; })) {
        shakeApart();
    } else if (both([](const Candy& one, int) { return one.getType() == CandyType::Virus; })) {
        shake(selected, way);
    } else if (both([this](const Candy&, int cell) { return webAt(cell) != nullptr; })) {
        for (const int cell : {s, c}) {
            if (Candy* web = webAt(cell))
                web->shakeZhiZhuWang();
        }
        shakeApart();
    } else if (const Point offset = muBanOffset(s, c); offset != Point{}) {
        bump(piece, offset, way);
        bump(selected, -offset, way * -1);
    } else {
        return false;
    }
    return true;
}

// Both motions are laid out from the cell's centre rather than from where the piece stands, so that one
// that cuts short another still ends on the cell.
void GameScene::bump(Candy& piece, Point offset, rules::Step way) {
    const Point home = getCandyOrigPos(piece.getTag());
    piece.setMove(true);
    piece.travel(sequence(moveTo(bumpTime, home + offset), moveTo(bumpTime, home),
                          call([this, held = Ref<Candy>(&piece), way] {
                              held->setMove(false);
                              shake(*held, way);
                          })));
}

void GameScene::shake(Candy& piece, rules::Step way) {
    playSound("ERROR");
    // Along the line between the two pieces: side to side, or up and down for two of one column.
    const Point reach = offsetOf(way, shakeReach * Global::toIns()->getimageScale());
    const Point home = getCandyOrigPos(piece.getTag());
    piece.travel(sequence(moveTo(shakeStepTime, home + reach), moveTo(shakeStepTime, home - reach),
                          moveTo(shakeStepTime, home)));
}

void GameScene::swapCandyTag(Candy& selected, Candy& piece) {
    const int from = selected.getTag();
    selected.setMove(false);
    piece.setMove(false);
    selected.setTag(piece.getTag());
    piece.setTag(from);
    swapCandyCheckOut(selected, piece);
}

void GameScene::swapCandyCheckOut(Candy& a, Candy& b) {
    exchanging_ = false;
    const bool combined = combine(a, b);
    if (!combined) {
        checkCandyForDestroy(a.getTag(), true);
        checkCandyForDestroy(b.getTag(), true);
    }
    const auto matched = [](const Candy& piece) {
        return piece.getRemove() || piece.getProFlag() != CandyFlag::Plain;
    };
    if (!combined && !matched(a) && !matched(b)) {
        swapBack(a, b);
        return;
    }
    // A colour bomb that a plain piece has coloured ends the move once its effect is under way.
    if (a.getFlag() != CandyFlag::ColourBomb && b.getFlag() != CandyFlag::ColourBomb)
        fightPending_ = true;
    moveMade_ = true;
    touchEnabled_ = false;
    swipeEnabled_ = false;
}

void GameScene::swapBack(Candy& a, Candy& b) {
    const int aCell = a.getTag();
    const int bCell = b.getTag();
    const rules::Step way = grid_.stepBetween(aCell, bCell).value_or(rules::right);
    a.setTag(bCell);
    b.setTag(aCell);
    const auto goBack = [this](Candy& piece, int cell, rules::Step shakeWay, bool last) {
        piece.setMove(true);
        piece.travel(sequence(moveTo(swapBackTime, getCandyOrigPos(cell)),
                              call([this, held = Ref<Candy>(&piece), shakeWay, last] {
                                  held->setMove(false);
                                  shake(*held, shakeWay);
                                  if (last)
                                      noteCandy();
                              })));
    };
    goBack(a, bCell, way, false);
    goBack(b, aCell, way * -1, true);
}

} // namespace tilewander
