#pragma once

#include "Rules/Ids.h"

#include <array>

namespace tilewander {

/// The part of the profile that is never saved: what screens tell each other across scene changes.
class ScreenFlags {
public:
    PageTag getPageTag() const { return pageTag_; }
    void setPageTag(PageTag page) { pageTag_ = page; }
    int getCurCustomTag() const { return curCustomTag_; }
    void setCurCustomTag(int level) { curCustomTag_ = level; }
    bool getGameToMap() const { return gameToMap_; }
    void setGameToMap(bool on) { gameToMap_ = on; }
    bool getOpenBeginLayer() const { return openBeginLayer_; }
    void setOpenBeginLayer(bool on) { openBeginLayer_ = on; }
    bool getOpenHomeLayer() const { return openHomeLayer_; }
    void setOpenHomeLayer(bool on) { openHomeLayer_ = on; }
    bool getChangeUnLockPet() const { return changeUnLockPet_; }
    void setChangeUnLockPet(bool on) { changeUnLockPet_ = on; }
    int getDeltaLevel() const { return deltaLevel_; }
    void setDeltaLevel(int levels) { deltaLevel_ = levels; }
    int getCommendId() const { return commendId_; }
    void setCommendId(int petId) { commendId_ = petId; }
    int getGiftCoin() const { return giftCoin_; }
    void setGiftCoin(int coin) { giftCoin_ = coin; }
    bool getHasShowLimitePackage() const { return hasShowLimitePackage_; }
    void setHasShowLimitePackage(bool shown) { hasShowLimitePackage_ = shown; }
    bool getWipeDataLayerOn() const { return wipeDataLayerOn_; }
    void setWipeDataLayerOn(bool on) { wipeDataLayerOn_ = on; }
    bool getUpStageLayerOn() const { return upStageLayerOn_; }
    void setUpStageLayerOn(bool on) { upStageLayerOn_ = on; }
    PayIndex getPayIndex() const { return payIndex_; }
    void setPayIndex(PayIndex index) { payIndex_ = index; }

    /// Whether a recommendation tip (1 to 4) of the level-begin popup was shown since the launch.
    bool getHasShowRecommend(int tip) const { return hasShowRecommend_.at(tip - 1); }
    void setHasShowRecommend(int tip, bool shown) { hasShowRecommend_.at(tip - 1) = shown; }
    bool getHasShowRecommend1() const { return getHasShowRecommend(1); }
    void setHasShowRecommend1(bool shown) { setHasShowRecommend(1, shown); }
    bool getHasShowRecommend2() const { return getHasShowRecommend(2); }
    void setHasShowRecommend2(bool shown) { setHasShowRecommend(2, shown); }
    bool getHasShowRecommend3() const { return getHasShowRecommend(3); }
    void setHasShowRecommend3(bool shown) { setHasShowRecommend(3, shown); }
    bool getHasShowRecommend4() const { return getHasShowRecommend(4); }
    void setHasShowRecommend4(bool shown) { setHasShowRecommend(4, shown); }

private:
    PageTag pageTag_ = PageTag::None; ///< The page being shown.
    int curCustomTag_ = 0;            ///< The level being played or selected.
    bool gameToMap_ = false;          ///< The map is being entered from a battle.
    bool openBeginLayer_ = false;     ///< The map opens the level-begin popup on entry.
    bool openHomeLayer_ = false;      ///< The main page opens the pet home on entry.
    bool changeUnLockPet_ = false;    ///< A pet was unlocked since the pet list was built.
    int deltaLevel_ = 0;              ///< Levels gained in the last battle.
    int commendId_ = 0;               ///< The recommended pet; 0 for none.
    int giftCoin_ = 0;
    bool hasShowLimitePackage_ = false;
    bool wipeDataLayerOn_ = false;       ///< The sweep popup is open.
    bool upStageLayerOn_ = false;        ///< The stage-up popup is open.
    PayIndex payIndex_ = PayIndex::None; ///< The purchase in flight.
    std::array<bool, 4> hasShowRecommend_{};
};

} // namespace tilewander
