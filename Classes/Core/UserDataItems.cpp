#include "Core/UserData.h"

#include "config/PropConfig.h"
#include "config/ShopConfig.h"
#include "engine/base/Chance.h"

#include <algorithm>

namespace tilewander {
namespace {

/// The first slot shows one of the offers up to this tag; the other slots draw from the rest.
constexpr int lastFeaturedTag = 8;

ItemId itemOf(int tag) {
    const ShopConfig* offer = ShopConfig::getByTag(tag);
    return offer ? offer->itemId : ItemId::None;
}

int pickIndex(std::size_t count) {
    return chance::pick(static_cast<int>(count));
}

/// The tags that a roll may show, each of a different item, the featured one first.
std::vector<int> shopCandidates(int petLevel) {
    const auto isOpen = [&](const ShopConfig& offer) { return offer.appearLevel <= petLevel; };
    std::vector<int> tags;
    if (const auto featured = ShopConfig::select(1, lastFeaturedTag, isOpen); !featured.empty())
        tags.push_back(featured[pickIndex(featured.size())]->id);
    // The table's last offer never takes part.
    const int lastTag = static_cast<int>(ShopConfig::all().size()) - 1;
    for (const ShopConfig* offer : ShopConfig::select(lastFeaturedTag + 1, lastTag, isOpen)) {
        if (PropConfig::isCanUseProp(offer->itemId) && !UserData::hasTheSameProp(tags, offer->id))
            tags.push_back(offer->id);
    }
    return tags;
}

} // namespace

void UserData::initAllItem() {
    items_ = PropConfig::all();
}

void UserData::refreshConfig(ItemId propId, int delta) {
    if (PropConfig* item = PropConfig::getByTag(propId))
        item->setItemNum(item->getItemNum() + delta);
}

void UserData::initShopItem() {
    if (getShopItem1() < 1) {
        randomShopItemId();
        return;
    }
    shopItems_.clear();
    for (const Saved<int>& slot : shopSlots_) {
        if (slot.get() > 0)
            shopItems_.push_back(slot.get());
    }
}

void UserData::randomShopItemId() {
    randomShopItem();
    // Slots that the roll did not reach are cleared, or a relaunch would bring their old goods back.
    for (int slot = 0; slot < shopSlots; ++slot)
        setShopItem(slot, slot < std::ssize(shopItems_) ? shopItems_[slot] : 0);
}

void UserData::randomShopItem() {
    for (ShopConfig* offer : ShopConfig::all())
        offer->setHasBuy(false);
    std::vector<int> candidates = shopCandidates(getPetsMaxLevel());
    shopItems_.clear();
    for (std::size_t index = 0; index + 1 < candidates.size() && index < shopSlots; ++index) {
        if (index > 0)
            std::swap(candidates[index], candidates[index + pickIndex(candidates.size() - index)]);
        shopItems_.push_back(candidates[index]);
    }
}

bool UserData::isShopShouldRefresh() const {
    return std::ranges::any_of(shopItems_, [this](int tag) { return checkShopItem(tag) > 1; });
}

int UserData::checkShopItem(int tag) const {
    return static_cast<int>(std::ranges::count(shopItems_, itemOf(tag), itemOf));
}

bool UserData::hasTheSameProp(const std::vector<int>& tags, int tag) {
    return std::ranges::find(tags, itemOf(tag), itemOf) != tags.end();
}

void UserData::setShopItem(int slot, int tag) {
    if (slot >= 0 && slot < shopSlots)
        shopSlots_[slot].set(tag);
}

} // namespace tilewander
