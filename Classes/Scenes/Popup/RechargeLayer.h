/*
 * Declares a popup that is set up in two steps: `create` takes no arguments, and the layout's file
 * name goes to `initPopup` afterwards. The widget pointers kept between calls start out null, so
 * they can't be used before they are filled.
 */
#pragma once

#include "Widgets/PopupBaseLayer.h"
#include "engine/ui/ScrollView.h"

#include <array>

namespace tilewander {

/// Sells diamonds in five tiers, shows the VIP level that they earn, and holds the first-recharge gift.
class RechargeLayer : public PopupBaseLayer {
public:
    static RechargeLayer* create() { return make<RechargeLayer>(); }
    RechargeLayer();
    ~RechargeLayer() override;

    void initPopup(std::string_view layoutFile);

private:
    // Sizes `tierImages`, so the number of image slots follows from this one value.
    static constexpr int tiers = 5;

    void initPayItem();
    void initPayDes();
    void payEvent(int tag);
    void checkPaySuccess(int payIndex);
    void payChargeItem(int payIndex);
    void viewPrivilegeBtnEvent();
    void chargeEvent();
    void quickPay();
    void refreshDiamond();
    void initFirstGift();
    void refreshBtnStatus();
    void getFirstChargeGiftEvent();
    void removeFirstGift();
    void refreshPrivillegeBtn();

    // Both entries are null until a panel is stored in them.
    std::array<ui::Widget*, 2> transferPanels{};
    ui::Button* vipButton = nullptr;
    ui::Button* claimGiftButton = nullptr;
    ui::Button* chargeButton = nullptr;
    ui::ScrollView* transferScroll = nullptr;
    ui::ScrollView* vipScroll = nullptr;
    std::array<ui::Widget*, tiers> tierImages{};
    float moreLabelX = 0;
};

} // namespace tilewander
