#pragma once

#include "Core/Prelude.h"
#include "Core/Saved.h"
#include "Core/ScreenFlags.h"
#include "Rules/Items.h"
#include "Rules/Vip.h"

#include <array>
#include <string>
#include <vector>

namespace tilewander {

class PetConfig;
class PropConfig;

/// The player's profile. Setters save a changed value and then post the notification that goes with it.
/// Each group of operations below has its own source file.
class UserData : public Object, public ScreenFlags {
public:
    static constexpr int shopSlots = 6;

    static UserData* getInstance();

    /// Builds the collections from the saved profile; once, at launch.
    void readData();

    // Balances and progress.

    int getExp() const { return exp_.get(); }
    void setExp(int exp);
    int getCoin() const { return coin_.get(); }
    void setCoin(int coin);
    /// The most coins ever held.
    int getMaxCoin() const { return maxCoin_.get(); }
    void setMaxCoin(int coin);
    int getDiamond() const { return diamond_.get(); }
    void setDiamond(int diamond);
    /// The highest open level. It stays once it is the last.
    int getCustomTag() const { return customTag_.get(); }
    void setCustomTag(int level);
    /// The level that the map's marker stands on.
    int getBackTag() const { return backTag_.get(); }
    void setBackTag(int level) { backTag_.set(level); }
    int getCurPetTag() const { return petTag_.get(); }
    void setCurPetTag(int petId) { petTag_.set(petId); }
    bool getNoviceReward() const { return noviceReward_.get(); }
    void setNoviceReward(bool taken);
    /// Not the sound settings in force, which GameRecord keeps.
    bool getIsBgMusicPlay() const { return bgMusicPlay_.get(); }
    void setIsBgMusicPlay(bool on) { bgMusicPlay_.set(on); }
    bool getIsMusicEffectPlay() const { return musicEffectPlay_.get(); }
    void setIsMusicEffectPlay(bool on) { musicEffectPlay_.set(on); }
    /// Notes the outcome of a level-up that is still being animated.
    void setTempPetLvResult(int petId, int expDelta, int level);

    // Stamina ("power") and the online gift.

    int getPower() const { return power_.get(); }
    /// A gain is taken whole below the cap and not at all from the cap on.
    void setPower(int power);
    /// Despite its name, the setter that knows no cap.
    void setPowerWithLimite(int power);
    /// Starts the clock that gathers stamina and counts down to the online gift.
    void startSchedule();
    /// One second of that clock.
    void changeTime(float dt);
    /// The stamina gathered and not yet collected.
    int getCurAddPower() const { return curAddPower_; }
    /// Empties the gathered stamina and restarts its countdown.
    void setAddTime();
    /// The seconds until more stamina gathers.
    int getReplyTime() const { return replyTime_.get(); }
    void setReplyTime(int seconds) { replyTime_.set(seconds); }
    /// The tag of the coming online gift.
    int getCurAddReward() const { return curAddReward_.get(); }
    void setCurAddReward(int tag) { curAddReward_.set(tag); }
    int getOnlineRewardTime() const { return onlineRewardTime_.get(); }
    void setOnlineRewardTime(int seconds) { onlineRewardTime_.set(seconds); }
    /// Moves on to the next online gift, due in so many seconds.
    void setAddRewardTimes(int seconds);

    // VIP levels and purchases.

    int getVipLevel() const { return vipLevel_.get(); }
    void setVipLevel(int level);
    /// All VIP points earned; the level follows them.
    int getCurVipExp() const { return curVipExp_.get(); }
    void setCurVipExp(int points);
    static int getMaxPower(int vipLevel);
    static int getAddMaxPower(int vipLevel);
    /// The points of the level after this one.
    static int getVipExp(int vipLevel);
    static std::string getVipDes(int vipLevel);
    /// Whether the gift of a VIP level (1 to 6) was claimed.
    bool getHasGetVipGift(int level) const { return vipGifts_.at(level - 1).get(); }
    void setHasGetVipGift(int level, bool taken) { vipGifts_.at(level - 1).set(taken); }
    bool getHasGetVip1Gift() const { return getHasGetVipGift(1); }
    void setHasGetVip1Gift(bool taken) { setHasGetVipGift(1, taken); }
    bool getHasGetVip2Gift() const { return getHasGetVipGift(2); }
    void setHasGetVip2Gift(bool taken) { setHasGetVipGift(2, taken); }
    bool getHasGetVip3Gift() const { return getHasGetVipGift(3); }
    void setHasGetVip3Gift(bool taken) { setHasGetVipGift(3, taken); }
    bool getHasGetVip4Gift() const { return getHasGetVipGift(4); }
    void setHasGetVip4Gift(bool taken) { setHasGetVipGift(4, taken); }
    bool getHasGetVip5Gift() const { return getHasGetVipGift(5); }
    void setHasGetVip5Gift(bool taken) { setHasGetVipGift(5, taken); }
    bool getHasGetVip6Gift() const { return getHasGetVipGift(6); }
    void setHasGetVip6Gift(bool taken) { setHasGetVipGift(6, taken); }
    /// 1 while the current level's gift is unclaimed, as of the last refreshVipNum().
    int getVipPackageNum() const { return vipPackageNum_.get(); }
    void setVipPackageNum(int count) { vipPackageNum_.set(count); }
    void refreshVipNum();
    bool getFirstChargeAchieve() const { return firstChargeAchieve_.get(); }
    void setFirstChargeAchieve(bool achieved);
    bool getFirstChargeFinish() const { return firstChargeFinish_.get(); }
    void setFirstChargeFinish(bool finished);
    bool getFirstChargeReward() const { return firstChargeReward_.get(); }
    void setFirstChargeReward(bool taken);
    bool getLimitePackageAchieve() const { return limitePackageAchieve_.get(); }
    void setLimitePackageAchieve(bool achieved) { limitePackageAchieve_.set(achieved); }
    bool getLimitePackageFinish() const { return limitePackageFinish_.get(); }
    void setLimitePackageFinish(bool finished) { limitePackageFinish_.set(finished); }
    std::vector<PayItem> getPayItems() const { return payItems_; }
    /// A recharge tier, counted from 0; all zero when there is none.
    PayItem getPayItem(int index) const;

    // Pets and teams.

    /// The unlocked pets, in the order they joined.
    std::vector<PetConfig*> getPet() const { return pets_; }
    /// Unlocks a pet and lets it join the teams. False when the player had it already.
    bool addPet(PetConfig& pet);
    /// Trades pieces for their pet, if it is locked and there are enough.
    void unlockPet(ItemId pieceId, int pieceCount);
    /// The pieces that unlock a pet of this starting stage.
    static int getUpStage(int stage);
    int getPetsMaxLevel() const;
    /// The number of open battle slots.
    int getBattleSize() const { return battleSize_; }
    void refreshBattleSize();
    /// Pet ids in slot order.
    std::vector<int> getBattleTeam() const { return battleTeam_; }
    /// The ids of the strongest pets, one for each open slot, the strongest last.
    std::vector<int> getBestTeam() const { return bestTeam_; }
    void refreshBest();
    /// Fills the open battle slots with the strongest pets left.
    void refreshTeam();
    void refreshPet();
    /// Takes and saves the player's choice of team.
    void refreshBattleTeam(const std::vector<int>& petIds);
    bool isBattleTeamHasTag(int petId) const;
    bool isBestTeam() const;
    bool bestPetInBattleTeam() const;
    int getBattlePosOneTag() const { return battleSlots_[0].get(); }
    void setBattlePosOneTag(int petId) { battleSlots_[0].set(petId); }
    int getBattlePosSecondTag() const { return battleSlots_[1].get(); }
    void setBattlePosSecondTag(int petId) { battleSlots_[1].set(petId); }
    int getBattlePosThirthTag() const { return battleSlots_[2].get(); }
    void setBattlePosThirthTag(int petId) { battleSlots_[2].set(petId); }

    // Items and the shop.

    std::vector<PropConfig*> getAllItemArray() const { return items_; }
    /// Adds to, or takes from, the number held of an item.
    void refreshConfig(ItemId propId, int delta);
    /// Replaces the loot of the last battle.
    void addRewardItem(std::vector<PveRewardItem> loot) { rewardItems_ = std::move(loot); }
    std::vector<PveRewardItem> getRewardItem() const { return rewardItems_; }
    std::vector<PveRewardItem> getPveRewardItem() const { return rewardItems_; }
    /// The shop tags on display: fewer than six when the roll found too few goods.
    std::vector<int> getShopItem() const { return shopItems_; }
    /// Rolls new goods.
    void randomShopItemId();
    /// Whether two slots offer the same item.
    bool isShopShouldRefresh() const;
    /// The number of slots that offer the same item as a tag.
    int checkShopItem(int tag) const;
    static bool hasTheSameProp(const std::vector<int>& tags, int tag);
    /// Saves the tag of a slot, counted from 0.
    void setShopItem(int slot, int tag);
    int getShopItem1() const { return shopSlots_[0].get(); }
    void setShopItem1(int tag) { shopSlots_[0].set(tag); }
    int getShopItem2() const { return shopSlots_[1].get(); }
    void setShopItem2(int tag) { shopSlots_[1].set(tag); }
    int getShopItem3() const { return shopSlots_[2].get(); }
    void setShopItem3(int tag) { shopSlots_[2].set(tag); }
    int getShopItem4() const { return shopSlots_[3].get(); }
    void setShopItem4(int tag) { shopSlots_[3].set(tag); }
    int getShopItem5() const { return shopSlots_[4].get(); }
    void setShopItem5(int tag) { shopSlots_[4].set(tag); }
    int getShopItem6() const { return shopSlots_[5].get(); }
    void setShopItem6(int tag) { shopSlots_[5].set(tag); }

    // Tasks and honours. Each send...Event() shows or hides a red dot of the top bar.

    int getMainTaskId() const { return mainTaskId_.get(); }
    void setMainTaskId(int id) { mainTaskId_.set(id); }
    void sendMainTaskEvent() const;
    /// The first unfinished side task of every chain.
    std::vector<int> getTaskId() const { return taskIds_; }
    void refreshTask();
    bool isOneOrMoreSideTaskAchieve() const;
    void sendSideTaskEvent() const;
    /// The first unfinished honour of every chain.
    std::vector<int> getHonorId() const { return honorIds_; }
    void refreshHonor();
    bool isOneOrMoreHonorAchieve() const;
    void sendHonorEvent() const;

private:
    static constexpr int secondsPerPower = 120;

    UserData();

    void fillPayItems();
    void addPayItem(int price, int diamond, int presentDiamond);
    void initPet();
    void initBattleTeam();
    void initAllItem();
    void initShopItem();
    void randomShopItem();
    void initTaskId();
    void refreshTaskId(int id);
    void initHonorId();
    void refreshHonorId(int id);

    Saved<int> exp_{"exp", 0, Recall::Never};
    Saved<int> coin_{"coin"};
    Saved<int> maxCoin_{"maxCoin"};
    Saved<int> diamond_{"diamond"};
    Saved<int> customTag_{"customTag", 1};
    Saved<int> backTag_{"customBackTag", 1};
    Saved<int> petTag_{"petTag", firstPetId};
    Saved<bool> noviceReward_{"hasGetNoviceReward", false, Recall::Never};
    Saved<bool> bgMusicPlay_{"isBgMusicPlay", true, Recall::Never};
    Saved<bool> musicEffectPlay_{"isMusicEffectPlay", true, Recall::Never};

    Saved<int> power_{"power", 55, Recall::Always};
    Saved<int> replyTime_{"replyTime", secondsPerPower, Recall::Never};
    Saved<int> curAddReward_{"curAddReward", 1000, Recall::Never};
    Saved<int> onlineRewardTime_{"onlineReward", 300, Recall::Never};
    int curAddPower_ = 0;

    Saved<int> vipLevel_{"vipLevel"};
    Saved<int> curVipExp_{"curVipExp"};
    Saved<int> vipPackageNum_{"vipPackageNum"};
    std::array<Saved<bool>, rules::maxVipLevel> vipGifts_;
    Saved<bool> firstChargeAchieve_{"FirstChargeAchieve"};
    Saved<bool> firstChargeFinish_{"FirstChargeFinish"};
    Saved<bool> firstChargeReward_{"hasGetFirstChargeReward", false, Recall::Never};
    Saved<bool> limitePackageAchieve_{"limitePackageAchieve"};
    Saved<bool> limitePackageFinish_{"limitePackageFinish"};
    std::vector<PayItem> payItems_;

    std::vector<PetConfig*> pets_;
    std::vector<int> sortedPets_; ///< Weakest first.
    std::vector<int> bestTeam_;
    std::vector<int> battleTeam_;
    int battleSize_ = 1;
    std::array<Saved<int>, 3> battleSlots_{Saved<int>("battlePosOneTag"), Saved<int>("battlePosSecondTag"),
                                           Saved<int>("battlePosThirthTag")};

    std::vector<PropConfig*> items_;
    std::vector<PveRewardItem> rewardItems_;
    std::vector<int> shopItems_;
    std::array<Saved<int>, shopSlots> shopSlots_;

    Saved<int> mainTaskId_{"mainTaskId", 1};
    std::vector<int> taskIds_;
    std::vector<int> honorHeads_;
    std::vector<int> honorIds_;
};

} // namespace tilewander
