#pragma once

#include "Core/Event.h"
#include "Rules/Items.h"
#include "Widgets/UnitButton.h"
#include "engine/scene/Layer.h"
#include "engine/text/GlyphLabel.h"

namespace tilewander {

/// The balances, timers and menu buttons that lie over the main page and the map. The popups that it
/// opens are its children.
class TopMenuLayer : public Layer {
public:
    static TopMenuLayer* create() { return make<TopMenuLayer>(); }
    TopMenuLayer();
    ~TopMenuLayer() override;

    // The button in the bottom left corner: the main page's, and the map's.
    void showFirstGiftBtn();
    void showBackBtn(bool show);

    /// Whether any of the player's pets can be made stronger right now.
    static bool showUpgradeBtnPoint();

    // What the tutorial points at.
    UnitButton* getMainTaskBtn() const { return mainTaskBtn_; }
    UnitButton* getUpgradeBtn() const { return upgradeBtn_; }

private:
    using Handler = void (TopMenuLayer::*)();

    // Building: TopMenuLayerLayout.cpp
    void initUI();
    void initUpUI();
    void initPetName(float y);
    void initMidUI();
    void initTimers();
    void initButtomUI();
    UnitButton* addButton(std::string name, std::string_view face, Handler handler);
    UnitButton* addBuyBox(std::string name, GlyphLabel* label, Handler handler);
    void addEmblem(const UnitButton& box, std::string_view icon, float plusOffset);
    UnitButton* addMenuButton(std::string name, std::string_view icon, std::string_view caption,
                              Handler handler);
    void refreshTopButtonPos();

    // Following the profile
    void observeProfile();
    void observeRedDot(UnitButton* button, Event::Name show, Event::Name hide);
    void setCoin();
    void setDiamond();
    void setPower();
    void changePowerTime();
    void changeonLineRewardTime();
    void showFirstGiftPoint();
    void showMainTaskPoint(bool due);
    void startMarkAction();
    void stopMarkAction();

    // The buttons: TopMenuLayerButtons.cpp
    void addDiamondSelector();
    void addPowerBtnSelector();
    void addCoinBtnSelector();
    void mainTaskSelector();
    void taskSelector();
    void onLinePowerSelector();
    void onLineGiftSelector();
    void settingSelector();
    void bagSelector();
    void honorSelector();
    void petHomeSelector();
    void firstChargeGiftSelector();
    void backSelector();
    void showPetHome(int petId);
    void showNotYet();
    void closeTipLayer(Node* tip);
    void giveBeside(const UnitButton& button, const std::vector<ObjectItem>& goods);

    GlyphLabel* diamondLabel_ = nullptr;
    GlyphLabel* powerLabel_ = nullptr;
    GlyphLabel* coinLabel_ = nullptr;

    UnitButton* mainTaskBtn_ = nullptr;
    UnitButton* sideTaskBtn_ = nullptr;
    Node* taskMark_ = nullptr;

    UnitButton* onlinePowerBtn_ = nullptr;
    Node* poolBadge_ = nullptr;
    GlyphLabel* poolLabel_ = nullptr;
    Node* poolFullSprite_ = nullptr;
    GlyphLabel* powerTimeLabel_ = nullptr;
    UnitButton* onlineGiftBtn_ = nullptr;
    Node* giftReadySprite_ = nullptr;
    GlyphLabel* giftTimeLabel_ = nullptr;

    UnitButton* honorBtn_ = nullptr;
    UnitButton* upgradeBtn_ = nullptr;
    UnitButton* rechargeBtn_ = nullptr;
    UnitButton* firstGiftBtn_ = nullptr; ///< Null on the map.
    bool backMode_ = false;
};

} // namespace tilewander
