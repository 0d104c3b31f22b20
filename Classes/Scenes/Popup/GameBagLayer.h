#pragma once

#include "Rules/Ids.h"
#include "Widgets/PopupBaseLayer.h"

#include <array>
#include <vector>

namespace tilewander {

class PropConfig;

/// The items that the player holds, in a grid under five tabs.
class GameBagLayer : public PopupBaseLayer {
public:
    static GameBagLayer* create() { return make<GameBagLayer>(); }
    GameBagLayer();
    ~GameBagLayer() override;

    void initPopup(std::string_view layoutFile);
    void onEnter() override;

private:
    /// All, then the four kinds of item: pieces, gems, consumables and props.
    enum Tab { All = 1, Pieces, Gems, Consumables, Props };
    static constexpr int tabCount = 5;

    void touchAllDarkBtnEvent() { showTab(All); }
    void touchPieceDarkBtnEvent() { showTab(Pieces); }
    void touchGemDarkBtnEvent() { showTab(Gems); }
    void touchConsumeDarkBtnEvent() { showTab(Consumables); }
    void touchPropDarkBtnEvent() { showTab(Props); }
    void showTab(int shown);
    void changeBagIem() { initBag(tab, false); }

    void setBtnStatus(int shown);
    int retBagArray(int shown);
    void initBag(int shown, bool animated);
    void fillCell(int cell, const PropConfig& item);
    void touchItemEvent(ItemId item);

    std::vector<PropConfig*> shownItems;
    int tab = All;
    std::array<ui::Button*, tabCount> onButtons{};
    std::array<ui::Button*, tabCount> offButtons{};
};

} // namespace tilewander
