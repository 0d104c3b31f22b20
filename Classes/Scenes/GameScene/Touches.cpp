/*
 * Turns a finger's touch on the battle screen into a pause, a prop or a move of a candy. The
 * handlers try the pause button first, then the props bar, then the candy under the finger, and
 * leave the moves themselves to swapCandyTouchBegan, swapCandyTouchMove and propsMoveToCandy. They
 * share propTouchBegan_, which is set when a usable prop is pressed and cleared once the finger
 * meets a candy, so a release selects a prop only while the flag still stands.
 */
#include "Core/MusicEngine.h"
#include "Objects/Candy.h"
#include "Objects/PropsBar.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/Popup/GamePauseLayer.h"
#include "Widgets/Layering.h"

namespace tilewander {
namespace {

/// How far a finger travels before its touch counts as a swipe.
constexpr float swipeDistance = 20;
constexpr float pressedScale = 1.1f;
constexpr int pauseButtonChild = 1;

// The bounding box is in the parent's space, so the touch is converted by the parent, not by the
// node itself. A node without a parent is under nothing.
bool isUnder(const Node& node, Point world) {
    const Node* parent = node.getParent();
    return parent && node.getBoundingBox().contains(parent->convertToNodeSpace(world));
}

bool isSwipe(const Touch& touch) {
    return distance(touch.location, touch.startLocation) >= swipeDistance;
}

/// The colours and the colour bomb click when touched; obstacles and loot do not.
bool clicks(const Candy& piece) {
    const int type = toInt(piece.getType());
    return type >= 0 && type <= toInt(CandyType::ColourBomb);
}

} // namespace

Node* GameScene::pauseButton() const {
    Node* back = hudLayer_ ? hudLayer_->getChildByTag(BattleNodeTag::pauseButton) : nullptr;
    return back ? back->getChildByTag(pauseButtonChild) : nullptr;
}

Candy* GameScene::candyUnder(const Touch& touch) const {
    // The first piece that contains the point wins, in the order of boardCells_; cells without a
    // piece are passed over.
    for (const int cell : boardCells_) {
        Candy* piece = candyAt(cell);
        if (piece && isUnder(*piece, touch.location))
            return piece;
    }
    return nullptr;
}

// Returns whether touchBegan may go on to the board; false makes it decline the whole touch.
bool GameScene::pressProp(int slot) {
    playSound("BUTTON");
    switch (propsChecked(slot)) {
    case PropState::Usable:
        propTouchBegan_ = true;
        selectedCell_ = rules::noCell;
        if (propBusy_)
            return false;
        propsBar_->press(slot);
        return true;
    case PropState::NoneLeft: propsTipPrompt(slot); return false;
    case PropState::Used: return true;
    }
    return true;
}

bool GameScene::touchBegan(const Touch& touch) {
    if (!touchEnabled_ || reshuffling_)
        return false;
    if (Node* pause = pauseButton(); pause && isUnder(*pause, touch.location))
        pause->setScale(pressedScale);
    if (propsBar_) {
        if (const auto slot = propsBar_->slotAt(touch.location); slot && !pressProp(*slot))
            return false;
    }
    if (Candy* piece = candyUnder(touch)) {
        // A press on a usable prop has already sounded, so a candy under the same point does not
        // click as well.
        if (!propTouchBegan_ && clicks(*piece))
            playSound("CLICK");
        propTouchBegan_ = false;
        if (piece->isSpent())
            return false;
        swapCandyTouchBegan(*piece);
    }
    return true;
}

void GameScene::touchMoved(const Touch& touch) {
    if (!swipeEnabled_ || reshuffling_ || !isSwipe(touch) || getAcceptAction() == AcceptAction::Tap)
        return;
    if (Node* pause = pauseButton()) {
        const bool under = isUnder(*pause, touch.location);
        pause->setScale(under ? pressedScale : 1);
        if (under)
            return;
    }
    if (propsBar_) {
        // All slots are released first, so a finger that slides from one prop to the next leaves
        // just the new one pressed.
        propsBar_->releaseAll();
        const auto slot = propsBar_->slotAt(touch.location);
        if (slot && propsChecked(*slot) == PropState::Usable) {
            propsBar_->press(*slot);
            return;
        }
    }
    if (Candy* piece = candyUnder(touch)) {
        propTouchBegan_ = false;
        if (!piece->isSpent())
            swapCandyTouchMove(*piece);
    }
}

void GameScene::touchEnded(const Touch& touch) {
    // While the tutorial allows taps only, a swipe does nothing at all.
    if (getAcceptAction() == AcceptAction::Tap &&
        distance(touch.location, touch.startLocation) > swipeDistance)
        return;
    if (Node* pause = pauseButton()) {
        // Reset wherever the finger lifts, since it may have slid off the button.
        pause->setScale(1);
        if (isUnder(*pause, touch.location)) {
            auto* popup = GamePauseLayer::create();
            popup->initData(levelId_);
            popup->initPopup("pause.json");
            addChild(popup, zOrder::popup);
        }
    }
    if (propsBar_) {
        propsBar_->releaseAll();
        const auto slot = propsBar_->slotAt(touch.location);
        if (slot && propTouchBegan_ && propsChecked(*slot) == PropState::Usable) {
            selectedCell_ = rules::noCell;
            propsSelected(*slot);
        }
    }
    if (Candy* piece = candyUnder(touch))
        propsMoveToCandy(*piece);
}

} // namespace tilewander
