/*
 * Fills a fixed grid of cells with the held items of the chosen tab. Choosing a tab stores it,
 * switches the button pairs, and has initBag collect the items and slide the cells in. A change of
 * the bag redraws the same tab without the slide. The list in shownItems is rebuilt on each
 * redraw, and touching a picture opens the details of its item.
 */
#include "Scenes/Popup/GameBagLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Scenes/Popup/PropDetailLayer.h"
#include "Scenes/Popup/SlideIn.h"
#include "Scenes/Popup/TopBarFit.h"
#include "Widgets/Displays.h"
#include "Widgets/Pictures.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PropConfig.h"
#include "engine/ui/ImageView.h"

namespace tilewander {
namespace {

// Prefixes of the tabs' "on" and "off" buttons. Their order must match both the handlers in
// onEnter and the Tab enum, which counts from 1.
constexpr std::array<std::string_view, 5> tabNames{"all", "suipian", "baoshi", "xiaohao", "daoju"};
constexpr int columns = 5;
constexpr float slideDistance = 480;
constexpr float rowDelay = 0.05f;
/// Above the bag, but below what the bag's own dialogs put up.
constexpr int detailZ = 10;

/// Where a cell rests: five columns 90 apart, rows 94 apart from the top.
Point cellPlace(int cell) {
    // Cells count from 1, so the fifth of a row has remainder 0 and needs its own x of 420; the
    // others stand at 60, 150, 240 and 330. Cell 7 is in column 2 of the second row, at {150,
    // 447}.
    const int column = cell % columns;
    const float x = column == 0 ? 420.f : 90.f * static_cast<float>(column) - 30;
    return {x, 541.f - 94.f * static_cast<float>((cell - 1) / columns)};
}

} // namespace

GameBagLayer::GameBagLayer() {
    Event::add(this, &GameBagLayer::changeBagIem, Event::userBag);
}

GameBagLayer::~GameBagLayer() {
    Event::remove(this);
}

void GameBagLayer::initPopup(std::string_view layoutFile) {
    const TopBarFit fit = fitBelowTopBar(layoutFile);
    setScaleFactor(fit.scaleFactor);
    PopupBaseLayer::initPopup(layoutFile);
    lowerBy(*getContainer(), fit.drop);
}

void GameBagLayer::onEnter() {
    PopupBaseLayer::onEnter();
    auto& layout = *getLayout();
    using Handler = void (GameBagLayer::*)();
    constexpr std::array<Handler, tabCount> handlers{
        &GameBagLayer::touchAllDarkBtnEvent, &GameBagLayer::touchPieceDarkBtnEvent,
        &GameBagLayer::touchGemDarkBtnEvent, &GameBagLayer::touchConsumeDarkBtnEvent,
        &GameBagLayer::touchPropDarkBtnEvent};
    auto* helper = UIButtonHelper::sharedUIButtonHelper();
    for (std::size_t index = 0; index < tabNames.size(); ++index) {
        const std::string name(tabNames[index]);
        onButtons[index] = helper->createSoundableBtn(layout.find<ui::Button>(name + "on"));
        offButtons[index] = helper->createSoundableBtn(layout.find<ui::Button>(name + "off"));
        // The handler is copied into the callback, since the array is gone once onEnter returns.
        offButtons[index]->onClick([this, handler = handlers[index]] { (this->*handler)(); });
    }
    initBag(tab, true);
    setBtnStatus(tab);
}

void GameBagLayer::showTab(int shown) {
    tab = shown;
    setBtnStatus(tab);
    initBag(tab, true);
    playSound("PAGE");
}

void GameBagLayer::setBtnStatus(int shown) {
    for (int index = 0; index < tabCount; ++index) {
        // Tabs count from 1 and the arrays from 0. The chosen tab has its "on" button available,
        // the others their "off" button.
        const bool selected = index + 1 == shown;
        onButtons[index]->setAvailable(selected);
        offButtons[index]->setAvailable(!selected);
    }
}

int GameBagLayer::retBagArray(int shown) {
    // The first tab takes its items from the user's data, the others from the item table, where
    // type 1 belongs to Pieces (2) and type 4 to Props (5). Items with a count of zero are left
    // out.
    shownItems.clear();
    const auto held = [](const PropConfig* item) { return item->getItemNum() > 0; };
    if (shown == All) {
        for (PropConfig* item : UserData::getInstance()->getAllItemArray()) {
            if (held(item))
                shownItems.push_back(item);
        }
    } else {
        for (PropConfig* item : PropConfig::all()) {
            if (item->type + 1 == shown && held(item))
                shownItems.push_back(item);
        }
    }
    return static_cast<int>(shownItems.size());
}

void GameBagLayer::initBag(int shown, bool animated) {
    auto& layout = *getLayout();
    // The layout fixes the number of cells; held items beyond it are not shown.
    const int cells = static_cast<int>(layout.find("gundongceng")->getChildren().size());
    const int count = retBagArray(shown);
    for (int cell = 1; cell <= cells; ++cell) {
        auto* box = layout.find(Lang::format("gezi%d", cell));
        // The picture was tagged with its cell number, so this takes off the old one. A slide
        // still running is stopped before the position is set, or it would carry the box past its
        // place.
        box->removeChildByTag(cell);
        box->stopAllActions();
        const Point home = cellPlace(cell);
        box->setPosition(animated ? home + Point{slideDistance, 0} : home);
        if (cell > count)
            layout.setVisibleOf(Lang::format("numBg_%d", cell), false);
        else
            fillCell(cell, *shownItems[cell - 1]);
        // Rows start 0.05 seconds apart: cells 1 to 5 at once, cells 6 to 10 after one delay. The
        // move of -480 undoes the offset given above.
        if (animated)
            box->runAction(slideIn(rowDelay * static_cast<float>((cell - 1) / columns), {-slideDistance, 0}));
    }
}

void GameBagLayer::fillCell(int cell, const PropConfig& item) {
    auto& layout = *getLayout();
    auto* box = layout.find(Lang::format("gezi%d", cell));
    auto* picture = ui::ImageView::create(itemPicture(item.id));
    picture->setPosition(box->getContentRect().centre());
    picture->setTouchEnabled(true);
    // The id is copied, so the callback does not depend on the item reference outliving this call.
    picture->addTouchEventListener([this, id = item.id](ui::Widget*, ui::TouchEvent event) {
        if (event == ui::TouchEvent::Began)
            playSound("BUTTON");
        else if (event == ui::TouchEvent::Ended)
            touchItemEvent(id);
    });
    box->addChild(picture, toInt(item.id), cell);

    auto* count = layout.find(Lang::format("numBg_%d", cell));
    count->setZOrder(toInt(item.id) + 1);
    count->setVisible(true);
    showCount(layout, Lang::format("itemNum_%d", cell), item.getItemNum());
}

void GameBagLayer::touchItemEvent(ItemId item) {
    auto* detail = PropDetailLayer::create();
    detail->initPopup("propDetail.json");
    detail->initData(item, true, 0);
    addChild(detail, detailZ);
}

} // namespace tilewander
