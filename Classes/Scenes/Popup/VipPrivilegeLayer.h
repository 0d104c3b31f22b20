#pragma once

#include "Widgets/PopupBaseLayer.h"
#include "engine/ui/ScrollView.h"

namespace tilewander {

/// The privileges of each VIP level, and the gift of each level reached, to be claimed once.
class VipPrivilegeLayer : public PopupBaseLayer {
public:
    static VipPrivilegeLayer* create() { return make<VipPrivilegeLayer>(); }

    void initPopup(std::string_view layoutFile);

protected:
    void closePropLayer(Node* sender, ui::TouchEvent type) override;

private:
    void continueRechargeBtnEvent();
    void refreshVipDes();
    void initVipGift();
    void showVipGift(int vipLevel);
    void getVipGiftEvent(int vipLevel);

    ui::Button* transferButton = nullptr;
    ui::ScrollView* vipScroll = nullptr;
    int claimableCount = 0;
    float moreLabelX = 0;
};

} // namespace tilewander
