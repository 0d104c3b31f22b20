/*
 * Flies a copy of a piece to the hero's anger icon and books the charge when it lands.
 * sendAngerCopy has the copy built and added to angerCandyLayer_, then gives it a chain of actions
 * that ends in angerAccumulate and the copy's own removal. The layer doubles as the queue, since a
 * copy's index among its children sets its delay. A copy sent with a `kind` adds no anger on
 * landing.
 */
#include "Rules/Anger.h"
#include "Core/MusicEngine.h"
#include "Objects/Candy.h"
#include "Objects/Pet.h"
#include "Objects/SkillBar.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/action/Actions.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr float copyShare = 0.9f * 0.6f; ///< Of a cell.
constexpr float copyGap = 0.1f;          ///< Between copies that leave together.
constexpr float flightTime = 1.0f;
constexpr float flightEase = 0.9f;
constexpr float shrinkTime = 0.4f;
constexpr float arrivalScale = 1.5f;
constexpr float arrivalTime = 0.4f;
constexpr float arrivalFade = 0.2f;

} // namespace

void GameScene::sendAngerCopy(const Candy& piece, std::optional<AngerType> kind) {
    if (Candy* copy = initAngerTypeCandy(piece.getType(), piece.getPosition(), piece.getFlag()))
        showAngerTypeCandyAni(*copy, kind);
}

Candy* GameScene::initAngerTypeCandy(CandyType type, Point position, CandyFlag flag) {
    if (!angerCandyLayer_)
        return nullptr;
    // A picture without a size would divide by zero below, so such a copy is dropped before it
    // joins the layer.
    auto* copy = Candy::creatwith(type);
    const Size size = copy->getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return nullptr;
    // With a cell of 80 and a picture 100 wide, the scale is 80 / 100 * 0.54 = 0.432.
    copy->setScale(cellWidth_ / size.width * copyShare, cellWidth_ / size.height * copyShare);
    copy->setOrigScale(copy->getScaleX());
    // The piece's own coordinates fit here because addBoardLayers gives both board layers the same
    // size, anchor, position and scale.
    copy->setPosition(position);
    angerCandyLayer_->addChild(copy);
    if (isLineOrBomb(flag))
        copy->become(flag, false);
    return copy;
}

void GameScene::showAngerTypeCandyAni(Candy& copy, std::optional<AngerType> kind) {
    // Copies made together leave one after another, in the order they were made.
    const auto& flying = angerCandyLayer_->getChildren();
    // Copies still in flight count too: the third child has index 2 and waits 0.2 seconds.
    const auto place = std::ranges::find(flying, &copy, [](const Ref<Node>& node) { return node.get(); });
    const float wait = static_cast<float>(place - flying.begin()) * copyGap;

    const Point from = copy.getPosition();
    // angerIconPos_ is in world space, while the copy moves in the layer's.
    const Point to = angerCandyLayer_->convertToNodeSpace(angerIconPos_);
    auto flight = together(
        easeIn(bezierTo(flightTime, from + Point{-15, -240}, to + Point{-100, -100}, to), flightEase),
        scaleTo(shrinkTime, angerIconScale_.x, angerIconScale_.y));
    auto arrival = together(scaleTo(arrivalTime, arrivalScale), fadeOut(arrivalFade));
    const CandyType colour = copy.getType();
    copy.runAction(sequence(delay(wait), std::move(flight), call([] { playSound("ENERGY"); }),
                            std::move(arrival), call([this, colour, kind] {
                                // The colour's number is taken over as the anger type, so the two
                                // enumerations must stay aligned.
                                if (!kind)
                                    angerAccumulate(AngerType{toInt(colour)});
                            }),
                            removeSelf()));
}

void GameScene::angerAccumulate(AngerType kind) {
    // Anger of another type than the hero's changes neither the fill nor the count left.
    if (!chargesHero(kind))
        return;
    angerFill_ = rules::addAnger(angerFill_, kind);
    if (angerFill_ >= 1)
        angerFull_ = true;
    angerLeft_ = std::max(angerLeft_ - 1, 0);
    if (skillBar_)
        skillBar_->showAnger(angerFill_, angerLeft_);
}

bool GameScene::chargesHero(AngerType kind) const {
    return currentHero_ && kind != AngerType::None && currentHero_->getAngerType() == kind;
}

} // namespace tilewander
