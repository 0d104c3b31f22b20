/*
 * Credits goods to the player and shows them as animated rows. The constructor does all the
 * crediting and charging, so the goods are already given before the node is on screen, and
 * creating one twice gives them twice. Each row then runs on its own delay, and the last one to
 * finish removes the node. showReward and showRewardOnScene only place a finished node.
 */
#include "Widgets/RewardNode.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Rules/Prices.h"
#include "Widgets/LabelAtlasUtil.h"
#include "Widgets/Layering.h"
#include "Widgets/Pictures.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace tilewander {
namespace {

constexpr float rowInterval = 1.2f;
constexpr float iconScale = 0.7f;
constexpr unsigned amountHeight = 21;
constexpr float gap = 4;

void chargeDiamonds(int price) {
    auto& profile = *UserData::getInstance();
    // Too small a balance is left untouched, though the goods have been credited by then.
    if (profile.getDiamond() < price)
        return;
    profile.setDiamond(profile.getDiamond() - price);
    Event::post(Event::refreshDiamondInTipLayer);
}

void credit(ObjectItem item, bool payWithDiamonds, bool respectCap) {
    auto& profile = *UserData::getInstance();
    switch (item.id) {
    case ItemId::Coin:
        profile.setCoin(profile.getCoin() + item.count);
        if (payWithDiamonds)
            chargeDiamonds(item.count / rules::coinPackSize(profile.getPetsMaxLevel()) *
                           rules::coinPackDiamonds);
        break;
    case ItemId::Power:
        if (respectCap)
            profile.setPower(profile.getPower() + item.count);
        else
            profile.setPowerWithLimite(profile.getPower() + item.count);
        if (payWithDiamonds)
            chargeDiamonds(rules::staminaPackDiamonds);
        break;
    case ItemId::Diamond: profile.setDiamond(profile.getDiamond() + item.count); break;
    case ItemId::PetExp: break; // Only the caller knows which pet gets it.
    default: profile.refreshConfig(item.id, item.count);
    }
}

void playReceiveEffect() {
    playSound("RECEIVE");
}

ActionPtr popAndRise(float scale) {
    // A row lasts 2 seconds but the next starts after 1.2, so neighbouring rows overlap for 0.8
    // seconds.
    return sequence(elasticOut(scaleTo(0.2f, scale), 0.2f), delay(0.3f),
                    together(moveBy(1.5f, {0, 50}), fadeOut(1.5f)));
}

} // namespace

RewardNode::RewardNode(const std::vector<ObjectItem>& items, bool payWithDiamonds, bool respectCap)
    : rowsLeft_(items.size()) {
    float startDelay = 0;
    for (const ObjectItem item : items) {
        credit(item, payWithDiamonds, respectCap);
        createFadeNodes(item, startDelay);
        startDelay += rowInterval;
    }
    // Without rows nothing would ever call removeNode, so the node gets an action that removes it.
    if (items.empty())
        runAction(removeSelf());
}

void RewardNode::createFadeNodes(ObjectItem item, float startDelay) {
    Node* icon = Sprite::create(item.id == ItemId::Coin ? "coin_icon.png" : itemPicture(item.id));
    Node* plus = Sprite::create("add_sign.png");
    Node* amount = LabelAtlasUtil::dateAtlas2(item.count, amountHeight);
    icon->setScale(iconScale);
    amount->setScale(1); // It pops up to the strip's own size, so that is the room it needs.

    const std::array row{icon, plus, amount};
    // Starts at minus half the row's width, which centres it. Widths of 40, 20 and 60 with two
    // gaps of 4 give -64, and the parts' middles fall at -44, -10 and 34.
    float x = -gap;
    for (const Node* part : row)
        x -= part->getBoundingBox().size.width / 2;
    for (Node* part : row) {
        const float width = part->getBoundingBox().size.width;
        part->setPosition({x + width / 2, 0});
        // Only now may the scale drop to 0, since the widths above are measured at the final
        // scale.
        part->setScale(0);
        addChild(part);
        x += width + gap;
    }

    icon->runAction(sequence(delay(startDelay), call(playReceiveEffect), popAndRise(iconScale)));
    plus->runAction(sequence(delay(startDelay), popAndRise(1)));
    // One part per row reports the end, so rowsLeft_ counts rows and not parts.
    amount->runAction(sequence(delay(startDelay), popAndRise(1), call([this] { removeNode(); })));
}

void RewardNode::removeNode() {
    Event::post(Event::refreshPieceProBar);
    if (--rowsLeft_ == 0)
        removeFromParent();
}

void showReward(Node& parent, RewardNode* reward, Point offset) {
    reward->setPosition(Global::toIns()->designCenter() + offset);
    parent.addChild(reward, zOrder::tip);
}

void showRewardOnScene(RewardNode* reward, Point offset) {
    // Needs a running scene. showReward sets the lower tip order, so the overlay order has to
    // follow it.
    showReward(*Director::instance().getRunningScene(), reward, offset);
    reward->setZOrder(zOrder::overlay);
}

} // namespace tilewander
