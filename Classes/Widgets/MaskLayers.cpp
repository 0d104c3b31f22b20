/*
 * Builds layers that lay a half-transparent black shade over part or all of the screen and take
 * touches at a given priority. The constructors differ in the area they work out from Global's
 * measures; darken() does the rest.
 */
#include "Widgets/MaskLayers.h"

#include "Core/Global.h"
#include "Core/PlistData.h"
#include "Widgets/Layering.h"
#include "Widgets/Placing.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"

namespace tilewander {
namespace {

// The window's width without its left margin, divided by the window scale to give layout units.
float maskWidth() {
    const auto& global = *Global::toIns();
    return (global.getWinWidthX() - global.getWinZeroX()) / global.getWinScaleX();
}

// Only the shade is limited to this strip; the touch settings go to the whole mask.
void darken(Layer& mask, float bottom, float height, int priority) {
    auto* shade = ColorLayer::create({0, 0, 0, 128}, {maskWidth(), height});
    shade->setPosition({0, bottom});
    mask.addChild(shade);
    mask.setTouchPriority(priority);
    mask.setTouchEnabled(true);
}

} // namespace

MaskCandyLayer::MaskCandyLayer() {
    const auto& global = *Global::toIns();
    const float propsBar = global.getPropBgHei() * global.getWinScaleX() * global.getWinScaleY();
    darken(*this, 0, propsBar + Global::designOriginPos().y + global.getCandyBgHei(), touchPriority::page);
}

MaskPetLayer::MaskPetLayer() {
    const auto& global = *Global::toIns();
    // touchBegan() accepts every touch, so this is what lets touches reach the layers below.
    setSwallowsTouches(false);
    darken(*this, global.getWinHeighY() - global.getWinZeroY() - global.getPetBgHei(),
           global.getPetBgHei() + Global::designOriginPos().y, touchPriority::page);
}

MaskPaymentLayer::MaskPaymentLayer() {
    const Point centre = Global::toIns()->getCenterPos();
    darken(*this, 0, getContentSize().height, touchPriority::purchase);

    addPicture(*this, "payment_mask_bg.png", {centre});
    // Anchored at its left edge, so a caption of changing length keeps its start in place.
    addPlaced(*this, dots_.createCaption(), {centre + Point{-75, 15}, {0, 0.5f}});
    auto* note =
        Label::create("载入中，马上回来哦~", gameFont(), 22, {maskWidth() - 50, 22}, TextAlign::Center);
    addPlaced(*this, note, {centre + Point{0, -5}, {0.5f, 1}});

    schedule(&MaskPaymentLayer::tick, WaitingDots::tickInterval);
}

} // namespace tilewander
