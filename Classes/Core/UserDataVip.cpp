/*
 * Handles VIP points, levels and gifts, the first-charge flags and the recharge tiers. New points
 * enter through setCurVipExp(), which works out the level they reach and hands it to
 * setVipLevel(); that saves it, posts the events that depend on it and informs the honour model.
 * Questions about a level are answered from the rules table, and an unknown level gives an empty
 * result and a log line.
 */
#include "Core/UserData.h"

#include "Core/Event.h"
#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "analytics/Analytics.h"
#include "config/AndroidChargeConfig.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

/// The tier of a level; for an unknown level, an empty one and a line in the log.
rules::VipTier tierOrLog(int level, std::string_view complaint) {
    if (const rules::VipTier* tier = rules::vipTier(level))
        return *tier;
    log::info("{}", complaint);
    return {};
}

} // namespace

void UserData::setVipLevel(int level) {
    if (level == getVipLevel())
        return;
    // The honour counter shares this key, so it must load the old level to notice the change.
    HonorModel* honors = HonorModel::getInstance();
    analytics::event("105", Lang::format("vip%d", level));
    vipLevel_.write(level);
    Event::post(Event::showRechargeBtnPoint);
    Event::post(Event::userVip);
    // Stamina itself is unchanged, but its cap depends on the VIP level.
    Event::post(Event::userGetPower);
    Event::post(Event::refreshShopTipCoin);
    honors->setVipLevel(level);
}

void UserData::setCurVipExp(int points) {
    if (!curVipExp_.set(points))
        return;
    // Points that reach no tier leave the saved level as it is instead of resetting it to 0.
    if (const int level = rules::vipLevelFor(points); level > 0)
        setVipLevel(level);
}

int UserData::getMaxPower(int vipLevel) {
    return tierOrLog(vipLevel, "VipLevel has no this item!!! ").maxPower;
}

int UserData::getAddMaxPower(int vipLevel) {
    return tierOrLog(vipLevel, "VipLevel has no this addItem").maxPool;
}

int UserData::getVipExp(int vipLevel) {
    // Level 2 yields the points of level 3, while the last level yields its own. A level outside
    // the range is passed on unchanged, so that the lookup logs it.
    const bool hasNext = vipLevel >= 0 && vipLevel < rules::maxVipLevel;
    return tierOrLog(hasNext ? vipLevel + 1 : vipLevel, "VipLevel has no this level!!!").points;
}

std::string UserData::getVipDes(int vipLevel) {
    const rules::VipTier* tier = rules::vipTier(vipLevel);
    // A known level without privileges is logged and answered just like an unknown one.
    if (tier && !tier->privileges.empty())
        return std::string(tier->privileges);
    log::info("this vipLevel has no privilege!!!");
    return "";
}

void UserData::refreshVipNum() {
    const int level = getVipLevel();
    // The range test must come first: getHasGetVipGift() indexes with level - 1 through at(),
    // which would throw for level 0.
    setVipPackageNum(level >= 1 && level <= rules::maxVipLevel && !getHasGetVipGift(level) ? 1 : 0);
}

void UserData::setFirstChargeAchieve(bool achieved) {
    if (!firstChargeAchieve_.set(achieved))
        return;
    Event::post(Event::refreshRechargeLayer);
    Event::post(Event::showFirstChargePackagePoint);
}

void UserData::setFirstChargeFinish(bool finished) {
    if (firstChargeFinish_.set(finished))
        Event::post(Event::hideFirstCharge);
}

void UserData::setFirstChargeReward(bool taken) {
    if (firstChargeReward_.set(taken))
        Event::post(Event::refreshBtn);
}

// Appends without clearing the list, so a second call would offer each tier twice.
void UserData::fillPayItems() {
    for (const auto* tier :
         AndroidChargeConfig::select(toInt(PayIndex::DiamondTier1), toInt(PayIndex::DiamondTier5)))
        addPayItem(tier->price, tier->diamond, tier->presentDiamond);
}

void UserData::addPayItem(int price, int diamond, int presentDiamond) {
    payItems_.push_back({price, diamond, presentDiamond});
}

PayItem UserData::getPayItem(int index) const {
    return index >= 0 && index < std::ssize(payItems_) ? payItems_[index] : PayItem{};
}

} // namespace tilewander
