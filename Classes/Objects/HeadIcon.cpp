/*
 * Draws a head inside a ring and animates its entry, its turn as the current icon and its death
 * mark. The anchor stays on the top edge, so the icon grows downwards from where it hangs.
 * `hangAbove` has to come before `slideIn`, which moves by a relative distance.
 */
#include "Objects/HeadIcon.h"

#include "Core/Global.h"
#include "Widgets/ShaderUtils.h"
#include "engine/action/Actions.h"

namespace tilewander {
namespace {

constexpr int headTag = 111;
constexpr int deathMarkTag = 222;
constexpr int growTag = 1;
constexpr float hiddenGap = 5;
constexpr std::string_view ring = "head_icon_bg.png";

/// An uncropped screen has room for larger icons.
float iconScale(bool current) {
    const Global& global = *Global::toIns();
    // The size depends on both window scales: a product of exactly 1 gives 1.5 and 1.2, anything
    // else 1.3 and 1.
    if (global.getWinScaleX() * global.getWinScaleY() == 1)
        return current ? 1.5f : 1.2f;
    return current ? 1.3f : 1;
}

} // namespace

HeadIcon::HeadIcon(std::string_view head)
    : Sprite(SpriteFrame::named(ring)), head_(Sprite::createWithSpriteFrameName(head)) {
    setAnchorPoint({0.5f, 1});
    setScale(iconScale(false));
    head_->setScale(0.55f);
    head_->setPosition(getContentSize().centre());
    addChild(head_, 0, headTag);
}

Size HeadIcon::restingSize() const {
    return getContentSize() * iconScale(false);
}

Size HeadIcon::currentSize() {
    const SpriteFrame* frame = SpriteFrame::named(ring);
    return frame ? frame->getSize() * iconScale(true) : Size{};
}

void HeadIcon::hangAbove(Point top) {
    // A resting height of 80 puts the top edge 85 above `top`; `slideIn` goes down the same 85 and
    // ends level with it.
    setPosition(top + Point{0, restingSize().height + hiddenGap});
}

void HeadIcon::slideIn(float wait) {
    runAction(sequence(delay(wait), elasticOut(moveBy(1, {0, -restingSize().height - hiddenGap}), 0.4f)));
}

void HeadIcon::setCurrent(bool current) {
    // A growth still running would overwrite the resting scale set below. The slide has no such
    // tag and carries on.
    stopActionByTag(growTag);
    setZOrder(current ? restingZ + 1 : restingZ);
    setAnchorPoint({current ? growthAnchor_ : 0.5f, 1});
    if (current)
        runAction(elasticOut(scaleTo(1, iconScale(true)), 0.3f), growTag);
    else
        setScale(iconScale(false));
}

void HeadIcon::showHeadIconDeathAni() {
    ShaderUtils::AddShaderGray(head_);
    auto* mark = Sprite::createWithSpriteFrameName("head_icon_death.png");
    mark->setPosition(getContentSize().centre() - Point{0, 4});
    mark->setOpacity(0);
    mark->setScale(2);
    addChild(mark, 2, deathMarkTag);

    auto steps = actionList(together(scaleTo(0.25f, 1), fadeTo(0.1f, opaque)));
    // The shakes add up to 0, so the mark ends where it began.
    for (const float shake : {-2.f, 2.f, 1.f, -1.f, -0.5f, 0.5f})
        steps.push_back(moveBy(0.05f, {shake, 0}));
    mark->runAction(sequence(std::move(steps)));
}

void HeadIcon::clearDeath() {
    removeChildByTag(deathMarkTag);
    ShaderUtils::RemoveShaderGray(head_);
}

} // namespace tilewander
