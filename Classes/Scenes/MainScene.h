/*
 * Declares the home page, which holds the turn of its ring in one number, the explore island's
 * place, beside plain pointers to the four islands. A touch is accepted wherever it starts and is
 * handed to touchEnded at its end, while each island is added with the member function it calls as
 * its selector.
 */
#pragma once

#include "Rules/IslandRing.h"
#include "Scenes/PageBase.h"
#include "Widgets/InterfaceButton.h"
#include "engine/scene/Scene.h"

namespace tilewander {

/// The home page: a sky with a ring of four islands that a swipe turns. Only the front one takes taps.
class MainScene : public PageBase {
public:
    static constexpr int pageChildTag = 10001;

    static Scene* scene();
    static MainScene* create() { return make<MainScene>(); }
    MainScene();

    InterfaceButton* getExploreBtn() const { return exploreBtn_; }
    InterfaceButton* getShopBtn() const { return shopBtn_; }
    InterfaceButton* getPetHomeBtn() const { return petHomeBtn_; }
    InterfaceButton* getArenaBtn() const { return arenaBtn_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // Accepts each touch without looking at its position, so a swipe may start on open sky as well
    // as on an island.
    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch& touch) override;

private:
    void initInterfaceBtn();
    InterfaceButton* addIsland(std::string_view armature, IslandType type, int place,
                               void (MainScene::*selector)());
    void setBtnTouchEnable();
    void checkLimitePackage();

    void dragBtn(bool left);
    void turnRing(bool left);
    void refreshInterfaceBtn(InterfaceButton& island, int place);
    void lockSwipes(float seconds);
    void refreshTouchStatus();
    rules::RingPlace ringPlace(int place) const;

    bool takesTaps() const;
    void exploreBtnSelector();
    void shopBtnSelector();
    void petHomeBtnSelector();
    void pvpBtnSelector();
    void openPetHome();

    void createCloudUp();
    void createCloudMid();

    // The four pointers start as null and the getters pass them on unchecked, so a caller must
    // allow for null.
    InterfaceButton* exploreBtn_ = nullptr;
    InterfaceButton* shopBtn_ = nullptr;
    InterfaceButton* petHomeBtn_ = nullptr;
    InterfaceButton* arenaBtn_ = nullptr;
    int explorePlace_ = 0; ///< Where the explore island is, or is on its way to.
};

} // namespace tilewander
