/*
 * Sets up the player's profile and changes it through setters that announce what changed. The
 * constructor ties saved values to their keys and fills the pay items; readData is a separate step
 * that prepares pets, team, items and tasks. Saved::set tells whether a value is new, so setting
 * the same value again posts no event.
 */
#include "Core/UserData.h"

#include "Core/Event.h"
#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "config/MainTaskConfig.h"
#include "engine/storage/Store.h"

namespace tilewander {

UserData* UserData::getInstance() {
    static auto* const instance = new UserData;
    return instance;
}

UserData::UserData() {
    // Keys count from 1 and the arrays from 0: level 1 is vipGifts_[0] under "hasGetVip1Gift".
    // Saved progress is found by these names, so changing them would lose it.
    for (int level = 1; level <= rules::maxVipLevel; ++level)
        vipGifts_[level - 1] = Saved<bool>(Lang::format("hasGetVip%dGift", level));
    for (int slot = 0; slot < shopSlots; ++slot)
        shopSlots_[slot] = Saved<int>(Lang::format("shopItem%d", slot + 1));
    fillPayItems();
}

void UserData::readData() {
    refreshBattleSize();
    initPet();
    initBattleTeam();
    initAllItem();
    initShopItem();
    initTaskId();
    initHonorId();
    refreshVipNum();
    if (const MainTaskConfig* task = MainTaskConfig::getByTag(getMainTaskId()); task && task->isClaimable())
        Event::post(Event::showMainTaskPoint);
    setCurCustomTag(getBackTag());
}

void UserData::setExp(int exp) {
    if (exp_.set(exp))
        Event::post(Event::exp);
}

void UserData::setCoin(int coin) {
    if (!coin_.set(coin))
        return;
    Event::post(Event::userCoin);
    // Spending leaves the maximum alone; it moves only when the new balance exceeds it.
    if (coin > getMaxCoin())
        setMaxCoin(coin);
}

void UserData::setMaxCoin(int coin) {
    constexpr int coinsPerHonorUnit = 10000;
    // Integer division reports whole units: 25000 coins count as 2.
    if (maxCoin_.set(coin))
        HonorModel::getInstance()->setHasCoinNum(coin / coinsPerHonorUnit);
}

void UserData::setDiamond(int diamond) {
    if (diamond_.set(diamond))
        Event::post(Event::userDiamond);
}

void UserData::setCustomTag(int level) {
    // The test looks at the level held so far, not the new one, so once that reaches lastLevelId
    // this setter changes nothing.
    if (getCustomTag() < lastLevelId && customTag_.set(level))
        refreshBattleSize();
}

void UserData::setNoviceReward(bool taken) {
    if (noviceReward_.set(taken))
        Event::post(Event::refreshBtn);
}

void UserData::setTempPetLvResult(int petId, int expDelta, int level) {
    // The level goes first, the reverse of the parameters: pet 3 with expDelta 40 and level 7
    // stores "7,40" under "TempLastPet3Level". Saved holds no strings, hence the direct write and
    // flush.
    Store::instance().setString(Lang::format("TempLastPet%dLevel", petId),
                                Lang::format("%d,%d", level, expDelta));
    Store::instance().flush();
}

} // namespace tilewander
