#pragma once

#include "Rules/Items.h"
#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

class MainTaskConfig;

/// The current task of the story. Receiving its reward moves on to the next one in place.
class MainTaskLayer : public PopupBaseLayer {
public:
    static MainTaskLayer* create() { return make<MainTaskLayer>(); }
    MainTaskLayer();
    void initPopup(std::string_view layoutFile);

private:
    using RewardItem = ObjectItem;

    void initBagPoint();
    void refreshUI();
    void initRewardItem();
    void initUI();
    void showText(float interval);
    /// Fills the slots, which count from 1, and returns the rewards' pictures.
    std::vector<ui::Widget*> showRewards();
    ui::Widget* createReward(int slot, const ui::Widget& iconBg);

    void touchGoBtnEvent();
    void touchreceiveBtnEvent();
    void rewardAction();
    void getRewardAction(int slot);
    void refreshLayer();
    void creditRewards() const;
    void showNextTask();
    void refreshReceive();
    void refreshReceiveStatus() { refreshReceive(); }
    void receiveBtnEnable();
    void goBtnAble();

    MainTaskConfig* task_ = nullptr;
    std::vector<RewardItem> rewards_;
    ui::Button* goButton_ = nullptr;
    ui::Button* receiveButton_ = nullptr;
    Point bagPoint_; ///< Where rewards fly to, in the space of their tray.
    Weak<Node> receiveCover_;
};

} // namespace tilewander
