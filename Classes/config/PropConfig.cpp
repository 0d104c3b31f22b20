#include "config/PropConfig.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/RewardItemModel.h"
#include "Core/UserData.h"

namespace tilewander {

bool PropConfig::initWithValue(const Json::Value& value) {
    ObjectConfig::initWithValue(value);
    effect = getInt("effect");
    priceType = getInt("price_type");
    itemNum_ = Saved<int>(Lang::format("prop%dItemNum", id));
    return true;
}

void PropConfig::setItemNum(int count) {
    if (const int gain = count - getItemNum(); gain > 0 && isPiece(id)) {
        RewardItemModel::getInstance()->pieceId = id;
        RewardItemModel::getInstance()->pieceCount = gain;
        Event::post(Event::showCollectPiecePro);
    }
    if (itemNum_.set(count))
        Event::post(Event::showPetHomePoint);
    if (isPiece(id))
        UserData::getInstance()->unlockPet(id, getItemNum());
}

int PropConfig::countOf(ItemId item) {
    const PropConfig* record = getByTag(item);
    return record ? record->getItemNum() : 0;
}

bool PropConfig::isPiece(ItemId item) {
    return item >= ItemId::FirstPiece && item <= ItemId::LastPiece;
}

bool PropConfig::isExpPotion(ItemId item) {
    return item >= ItemId::SmallPotion && item <= ItemId::LargePotion;
}

bool PropConfig::isCanUseProp(ItemId item) {
    const int openLevel = UserData::getInstance()->getCustomTag();
    switch (item) {
    case ItemId::Hammer: return openLevel > 11;
    case ItemId::Rocket: return openLevel > 21;
    case ItemId::Balloon: return openLevel > 31;
    case ItemId::Swap: return openLevel > 41;
    case ItemId::Freeze: return openLevel > 51;
    default: return true;
    }
}

} // namespace tilewander
