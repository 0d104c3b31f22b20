/*
 * Offers the game's honour counters through one shared object. The named getters and setters only
 * forward to getCount() and setCount(), so the saving of a count and the check of its honours
 * happen in one place. Callers either set a new total or raise the present one.
 */
#pragma once

#include "Core/Prelude.h"
#include "Core/Saved.h"
#include "Rules/Ids.h"

#include <map>

namespace tilewander {

/// The counters behind the honours. Setting one achieves the honours that it has reached.
class HonorModel : public Object {
public:
    // Creates the object on the first call and keeps it for the life of the process; callers must
    // not delete it.
    static HonorModel* getInstance();

    /// A counter by its type; 0 for an unknown type.
    int getCount(HonorType type);
    // The type must have an entry in the counter table. An unknown one throws std::out_of_range
    // here, whereas getCount() answers 0 for it.
    void setCount(HonorType type, int count);
    // Reads the count and sets the sum, so 4 raised by 1 is saved as 5 and checked against the
    // honours as 5. A negative amount lowers the count but leaves achieved honours as they are.
    void raise(HonorType type, int by = 1) { setCount(type, getCount(type) + by); }

    int getPveCount() { return getCount(HonorType::PveCount); }
    // Like its siblings, this takes the new total and not an amount to add: after 7 battles the
    // next call passes 8, or raise() is used instead.
    void setPveCount(int count) { setCount(HonorType::PveCount, count); }
    int getPveWinCount() { return getCount(HonorType::PveWinCount); }
    void setPveWinCount(int count) { setCount(HonorType::PveWinCount, count); }
    int getPveLoseCount() { return getCount(HonorType::PveLoseCount); }
    void setPveLoseCount(int count) { setCount(HonorType::PveLoseCount, count); }
    int getPvpCount() { return getCount(HonorType::PvpCount); }
    void setPvpCount(int count) { setCount(HonorType::PvpCount, count); }
    int getPvpWinCount() { return getCount(HonorType::PvpWinCount); }
    void setPvpWinCount(int count) { setCount(HonorType::PvpWinCount, count); }
    int getPvpLoseCount() { return getCount(HonorType::PvpLoseCount); }
    void setPvpLoseCount(int count) { setCount(HonorType::PvpLoseCount, count); }
    /// Recounts the unlocked pets' levels and achieves the honours for them.
    int getPetTotalLevel();
    // The value holds only until the next getPetTotalLevel(), which replaces it with a fresh sum.
    void setPetTotalLevel(int count) { setCount(HonorType::PetTotalLevel, count); }
    int getExchangeCoinCount() { return getCount(HonorType::ExchangeCoinCount); }
    void setExchangeCoinCount(int count) { setCount(HonorType::ExchangeCoinCount, count); }
    int getBuyPowerCount() { return getCount(HonorType::BuyPowerCount); }
    void setBuyPowerCount(int count) { setCount(HonorType::BuyPowerCount, count); }
    int getFinishTaskCount() { return getCount(HonorType::FinishTaskCount); }
    void setFinishTaskCount(int count) { setCount(HonorType::FinishTaskCount, count); }
    int getHasCoinNum() { return getCount(HonorType::HasCoinNum); }
    void setHasCoinNum(int count) { setCount(HonorType::HasCoinNum, count); }
    int getPetUpStageCount() { return getCount(HonorType::PetUpStageCount); }
    void setPetUpStageCount(int count) { setCount(HonorType::PetUpStageCount, count); }
    int getBuyPropNum() { return getCount(HonorType::BuyPropNum); }
    void setBuyPropNum(int count) { setCount(HonorType::BuyPropNum, count); }
    int getVipLevel() { return getCount(HonorType::VipLevel); }
    void setVipLevel(int count) { setCount(HonorType::VipLevel, count); }
    int getRefreshShopCount() { return getCount(HonorType::RefreshShopCount); }
    void setRefreshShopCount(int count) { setCount(HonorType::RefreshShopCount, count); }

    /// Achieves the honours from `first` to `last` that ask for no more than `value`.
    void refreshTaskConfig(int first, int last, int value);

private:
    // A saved count together with the first and last id of the honours that depend on it.
    struct Counter {
        Saved<int> count;
        int firstHonor;
        int lastHonor;
    };

    // Private, so that getInstance() remains the only way to make one and no second set of counts
    // can drift from the first.
    HonorModel();

    std::map<HonorType, Counter> counters_;
};

} // namespace tilewander
