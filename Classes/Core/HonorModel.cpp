/*
 * Turns counts of what the player has done into achieved honours. Each type has a saved count and
 * a range of honour ids; a changed count marks those honours in its range that it has reached, and
 * the profile then sends the honour event. The pets' total level is instead recounted from the
 * profile at each read.
 */
#include "Core/HonorModel.h"

#include "Core/UserData.h"
#include "config/HonorConfig.h"
#include "config/PetConfig.h"

namespace tilewander {

HonorModel* HonorModel::getInstance() {
    static auto* const instance = new HonorModel;
    return instance;
}

// Each entry gives the key of the saved count, then the first and last honour id. The ranges
// adjoin without overlapping: five ids each, except VipLevel with six, 66 to 71. A changed key
// would no longer find the count saved under the old one.
HonorModel::HonorModel()
    : counters_{
          {HonorType::PveCount, {Saved<int>("pveCount"), 1, 5}},
          {HonorType::PveWinCount, {Saved<int>("pveWinCount"), 6, 10}},
          {HonorType::PveLoseCount, {Saved<int>("pveLoseCount"), 11, 15}},
          {HonorType::PvpCount, {Saved<int>("pvpCount"), 16, 20}},
          {HonorType::PvpWinCount, {Saved<int>("pvpWinCount"), 21, 25}},
          {HonorType::PvpLoseCount, {Saved<int>("pvpLoseCount"), 26, 30}},
          {HonorType::PetTotalLevel, {Saved<int>("petTotalLevel", 0, Recall::Never), 31, 35}},
          {HonorType::ExchangeCoinCount, {Saved<int>("exchangeCoinCount"), 36, 40}},
          {HonorType::BuyPowerCount, {Saved<int>("buyPowerCount"), 41, 45}},
          {HonorType::FinishTaskCount, {Saved<int>("finishTaskCount"), 46, 50}},
          {HonorType::HasCoinNum, {Saved<int>("hasCoinNum"), 51, 55}},
          {HonorType::PetUpStageCount, {Saved<int>("petUpStageCount"), 56, 60}},
          {HonorType::BuyPropNum, {Saved<int>("buyPropNum"), 61, 65}},
          {HonorType::VipLevel, {Saved<int>("vipLevel"), 66, 71}},
          {HonorType::RefreshShopCount, {Saved<int>("refreshShopCount"), 72, 76}},
      } {}

int HonorModel::getCount(HonorType type) {
    // Pet levels change without passing through this class, so the stored total is not relied on.
    // Reading this type can therefore achieve honours.
    if (type == HonorType::PetTotalLevel)
        return getPetTotalLevel();
    const auto found = counters_.find(type);
    return found == counters_.end() ? 0 : found->second.count.get();
}

void HonorModel::setCount(HonorType type, int count) {
    Counter& counter = counters_.at(type);
    if (counter.count.set(count))
        refreshTaskConfig(counter.firstHonor, counter.lastHonor, count);
}

int HonorModel::getPetTotalLevel() {
    int total = 0;
    for (const PetConfig* pet : UserData::getInstance()->getPet())
        total += pet->getPetLevel();
    Counter& counter = counters_.at(HonorType::PetTotalLevel);
    counter.count.set(total);
    // Unlike setCount(), this checks the honours even when the total has not changed.
    refreshTaskConfig(counter.firstHonor, counter.lastHonor, total);
    return total;
}

// Honours are only ever marked here, never taken back. With thresholds of 10, 20 and 50, a value
// of 20 marks the first two, since reaching a threshold exactly is enough. The event goes out even
// if nothing was marked.
void HonorModel::refreshTaskConfig(int first, int last, int value) {
    for (HonorConfig* honor : HonorConfig::select(first, last)) {
        if (honor->radio <= value)
            honor->setAchieveTask(true);
    }
    UserData::getInstance()->sendHonorEvent();
}

} // namespace tilewander
