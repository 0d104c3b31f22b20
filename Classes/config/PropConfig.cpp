/*
 * Ties an item's table row to the saved number that the player holds. Changes go through
 * setItemNum, which compares with the old number, stores the new one, then lets pieces try to
 * unlock their pet. The static checks sort items by ranges of ids.
 */
#include "config/PropConfig.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/RewardItemModel.h"
#include "Core/UserData.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

struct PropOpening {
    ItemId prop;
    int lastClosedLevel; ///< The prop can be used once the player has come past this level.
};

constexpr std::array propOpenings{
    PropOpening{ItemId::Hammer, 11}, PropOpening{ItemId::Rocket, 21}, PropOpening{ItemId::Balloon, 31},
    PropOpening{ItemId::Swap, 41},   PropOpening{ItemId::Freeze, 51},
};

} // namespace

bool PropConfig::initWithValue(const Json::Value& value) {
    ObjectConfig::initWithValue(value);
    effect = getInt("effect");
    priceType = getInt("price_type");
    // The key contains the id, so the base class must have read it by now.
    itemNum_ = Saved<int>(Lang::format("prop%dItemNum", id));
    return true;
}

void PropConfig::setItemNum(int count) {
    // The gain needs the old number, so it is taken before the store. Going from 3 to 5 announces
    // 2; a decrease announces nothing.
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
    // Hammer stays closed at tag 11 and opens at 12. An item without an entry here is open from
    // the start.
    const auto opening = std::ranges::find(propOpenings, item, &PropOpening::prop);
    return opening == propOpenings.end() ||
           UserData::getInstance()->getCustomTag() > opening->lastClosedLevel;
}

} // namespace tilewander
