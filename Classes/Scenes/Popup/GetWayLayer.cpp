/*
 * Shows an item and two ways to get it: one button leads to a level that drops it, the other opens
 * the shop. initPopup searches the levels once, and the result settles the level button's target,
 * state and text. The player's progress from getCustomTag() is the yardstick both for the search
 * and for whether the button works.
 */
#include "Scenes/Popup/GetWayLayer.h"

#include "Core/Global.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/Popup/ShopLayer.h"
#include "Widgets/Displays.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace tilewander {
namespace {

// The search begins at level 1, so 0 cannot be mistaken for a level found.
constexpr int noLevel = 0;
constexpr int lastSearchedLevel = 100;

/// The latest open level that drops the item, or else the first one yet to open.
int searchPveGetWay(ItemId item) {
    const auto levels = PveConfig::select(1, lastSearchedLevel, [item](const PveConfig& level) {
        return std::ranges::find(level.loots, item) != level.loots.end();
    });
    if (levels.empty())
        return noLevel;
    // The search relies on the levels being in ascending order of id. Say 3, 8 and 15 drop the
    // item: progress 10 finds 15 as the first shut one and returns 8, progress 20 finds none shut
    // and returns 15, and progress 2 returns 3, which is still shut.
    const auto firstShut =
        std::ranges::upper_bound(levels, UserData::getInstance()->getCustomTag(), {}, &PveConfig::id);
    return (firstShut == levels.begin() ? *firstShut : *std::prev(firstShut))->id;
}

void touchPveEvent(int level) {
    // Noted before the travel begins, since travel itself is given only the two scenes.
    Global::toIns()->setLeadingGetWayTag(level);
    LoadingScene::travel(SceneId::Map, SceneId::Main);
}

void touchShopEvent() {
    // The shop is opened on the running scene, not on this popup.
    openPopup<ShopLayer>(*Director::instance().getRunningScene(), PopupTag::shop, "shop.json");
}

} // namespace

GetWayLayer* showGetWay(Node& screen, ItemId item) {
    return openPopup<GetWayLayer>(screen, Node::noTag, "getWay.json", item);
}

void GetWayLayer::initPopup(std::string_view layoutFile, ItemId propId) {
    PopupBaseLayer::initPopup(layoutFile);
    wireButton(*getLayout(), "way2", touchShopEvent);
    initPropData(propId);
    initPveGetWayButton(searchPveGetWay(propId));
}

void GetWayLayer::initPropData(ItemId propId) {
    const PropConfig* item = PropConfig::getByTag(propId);
    if (!item)
        return;
    auto& layout = *getLayout();
    layout.setTextOf("itemName", item->name);
    layout.setTextOf("Label_12", item->des);
    showIcon(layout, "Image_8", item->getPicture(), 84);
}

void GetWayLayer::initPveGetWayButton(int pveLevel) {
    auto& layout = *getLayout();
    // At progress 10, level 8 is open and level 15 is not. A shut level and no level at all look
    // the same: a dead button with "noOpen1" showing and the level's label hidden.
    const bool open = pveLevel != noLevel && pveLevel <= UserData::getInstance()->getCustomTag();
    wireButton(layout, "way1", [pveLevel] { touchPveEvent(pveLevel); })->setTouchEnabled(open);
    layout.setVisibleOf("noOpen1", !open);
    layout.setVisibleOf("Label_19", open);
    layout.setTextOf("Label_19", Lang::format("探险模式第%d关", pveLevel));
}

} // namespace tilewander
