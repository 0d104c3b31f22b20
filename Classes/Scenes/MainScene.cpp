/*
 * Runs the main page, where four islands stand on a ring and the front one can be tapped. onEnter
 * builds the page, and initInterfaceBtn flies the islands in, untouchable until setBtnTouchEnable.
 * A swipe or a drag event leads to turnRing, which sends every island to its next place and locks
 * swipes for the length of the turn. Places on the ring depend on explorePlace_, so that has to be
 * current before an island is moved. Taps open popups or travel to the map if the tutorial allows
 * them.
 */
#include "Scenes/MainScene.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/StatisticalModel.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/Clouds.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/Popup/LimitedPackageLayer.h"
#include "Scenes/Popup/PetHomeLayer.h"
#include "Scenes/Popup/ShopLayer.h"
#include "Scenes/TopMenuLayer.h"
#include "Widgets/Placing.h"
#include "Widgets/SysTipLayer.h"
#include "analytics/Analytics.h"
#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace tilewander {
namespace {

// The order matters: the values are positions on the ring, index offScreen in addIsland and set
// the delay of each island's flight.
enum Place { front, leftSide, back, rightSide };

constexpr int skyZ = -10;
constexpr float swipeDistance = 10;
constexpr float flyInTime = 1.2f;
constexpr float flyInStagger = 0.1f;
constexpr float turnTime = 0.8f;
/// The shop lands a little below its place on the ring; the first turn takes it there.
constexpr float shopLandingHeight = 150;

constexpr int firstLevelGuideline = 2;
constexpr int shopGuideline = 23;
constexpr int shopGuidelineAfterLevel = 5;

Point positionOf(const rules::RingPlace& place) {
    return Global::toIns()->designCenter() + Point{place.x, place.y};
}

void reportVisit(std::string_view island) {
    analytics::event("101", island);
}

void reportVisit(std::string_view island, StatisticalModel::Island counted) {
    Event::post(Event::doTouchAction);
    reportVisit(island);
    StatisticalModel::getInstance()->countIsland(counted);
}

} // namespace

Scene* MainScene::scene() {
    auto* scene = Scene::create();
    scene->addChild(create(), 0, pageChildTag);
    return scene;
}

MainScene::MainScene() : PageBase(PageTag::Main) {
    setTouchPriority(0);
    Event::add(this, &MainScene::openPetHome, Event::openPetHomeLayer);
    Event::add(
        this, [this] { dragBtn(true); }, Event::dragLeft);
    Event::add(
        this, [this] { dragBtn(false); }, Event::dragRigth);

    auto* topBar = TopMenuLayer::create();
    topBar->showFirstGiftBtn();
    addChild(topBar, zOrder::topBar);

    auto& profile = *UserData::getInstance();
    profile.sendHonorEvent();
    profile.sendSideTaskEvent();
    profile.sendMainTaskEvent();
    profile.setGameToMap(false);
}

void MainScene::onEnter() {
    PageBase::onEnter();
    addPicture(*this, "main_scene_bg.png", {.at = Global::toIns()->designCenter(), .z = skyZ});

    // The request is used up here, so that the pet home opens once and not on every return to the
    // page.
    if (auto& profile = *UserData::getInstance(); profile.getOpenHomeLayer()) {
        openPetHome();
        profile.setOpenHomeLayer(false);
    }

    initInterfaceBtn();
    createCloudUp();
    createCloudMid();
    schedule(&MainScene::createCloudUp, 12);
    schedule(&MainScene::createCloudMid, 8);
}

void MainScene::onEnterTransitionDidFinish() {
    PageBase::onEnterTransitionDidFinish();
    auto& guidance = *GuidanceHelper::sharedGuidanceHelper();
    // A check that returns true has shown nothing. The && keeps the restore check from running
    // once the first guideline has appeared, so the two do not overlap.
    const bool nothingShown =
        guidance.checkGuidancePoint(firstLevelGuideline, this) && guidance.checkRestoreGuidancePoint(this);
    if (nothingShown && UserData::getInstance()->getCustomTag() > shopGuidelineAfterLevel)
        guidance.checkGuidancePoint(shopGuideline, this);
}

void MainScene::onExit() {
    PageBase::onExit();
    // The order counts: the children go first so that their frames fall out of use, and the frames
    // go before the textures they hold on to. onEnter builds the islands and the background anew.
    removeAllChildren();
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
    ui::Layout::purgeCache();
}

void MainScene::initInterfaceBtn() {
    exploreBtn_ = addIsland("tanxian", IslandType::Explore, front, &MainScene::exploreBtnSelector);
    shopBtn_ = addIsland("shangdian", IslandType::Shop, leftSide, &MainScene::shopBtnSelector);
    petHomeBtn_ = addIsland("jingling", IslandType::PetHome, back, &MainScene::petHomeBtnSelector);
    arenaBtn_ = addIsland("jingji", IslandType::Arena, rightSide, &MainScene::pvpBtnSelector);
    // Waits for the last island, whose flight starts after 0.3 seconds and takes 1.2, so 1.5 in
    // all.
    runAfter(flyInStagger * int{rightSide} + flyInTime, [this] { setBtnTouchEnable(); });
}

InterfaceButton* MainScene::addIsland(std::string_view armature, IslandType type, int place,
                                      void (MainScene::*selector)()) {
    const rules::RingPlace home = ringPlace(place);
    auto* island = InterfaceButton::createWithArmature(armature);
    island->refreshArmature(type);
    island->setSelector(this, selector);
    island->setPosIndex(place);
    // The size to return to after a press is the front's, because presses are taken at the front.
    island->setCurScale(ringPlace(front).scale);
    island->setScale(home.scale);
    island->setTouchEnable(false);
    addChild(island, home.z);

    Point target = positionOf(home);
    // The height is cut to a whole number: at a design scale of 0.5 the shop lands at the centre's
    // y plus 75.
    if (type == IslandType::Shop)
        target.y = Global::toIns()->designCenter().y +
                   std::trunc(shopLandingHeight * Global::toIns()->getDesignScale());
    // Indexed by place, each offset is a full screen away on the island's own side: the front
    // comes from below, the left from the left, the back from above.
    const auto [width, height] = Global::designVisibleSize();
    const std::array<Point, rules::ringPlaces> offScreen{
        {{0, -height}, {-width, 0}, {0, height}, {width, 0}}};
    island->setPosition(target + offScreen[place]);
    island->runAction(sequence(delay(flyInStagger * static_cast<float>(place)),
                               elasticInOut(moveTo(flyInTime, target), 0.6f)));
    return island;
}

void MainScene::setBtnTouchEnable() {
    exploreBtn_->setTouchEnable(true);
    setTouchEnabled(true);
    if (!Global::toIns()->getIsGuiding())
        scheduleOnce(&MainScene::checkLimitePackage, 0.05f);
}

void MainScene::checkLimitePackage() {
    auto& profile = *UserData::getInstance();
    if (profile.getLimitePackageFinish() || profile.getHasShowLimitePackage())
        return;
    openPopup<LimitedPackageLayer>(*this, noTag, "present.json")->initData(true);
    profile.setHasShowLimitePackage(true);
}

void MainScene::touchEnded(const Touch& touch) {
    // Positive when the finger went left: from 300 to 280 gives 20, more than 10, and turns the
    // ring left. Exactly 10 does nothing.
    const float leftwards = touch.startLocation.x - touch.location.x;
    if (std::abs(leftwards) <= swipeDistance)
        return;
    // Under a tutorial limit the swipe does not turn the ring, and the next one has to wait a
    // second.
    if (getAcceptAction() == AcceptAction::Any)
        turnRing(leftwards > 0);
    else
        lockSwipes(1);
}

void MainScene::dragBtn(bool left) {
    // Any button may report a drag, but the ring turns only once it stands and is at rest.
    if (!isTouchEnabled() ||
        !allows(getAcceptAction(), left ? AcceptAction::SwipeLeft : AcceptAction::SwipeRight))
        return;
    turnRing(left);
    Event::post(left ? Event::doSwipeLeftAction : Event::doSwipeRightAction);
}

void MainScene::turnRing(bool left) {
    // Worked out before the loop, because refreshInterfaceBtn places every island relative to it.
    // An island's own index changes 0.3 seconds later, within the 0.8 of the lock, so the next
    // turn starts from settled indices.
    explorePlace_ = rules::placeAfterTurn(exploreBtn_->getPosIndex(), left);
    for (auto* island : {exploreBtn_, shopBtn_, petHomeBtn_, arenaBtn_})
        refreshInterfaceBtn(*island, rules::placeAfterTurn(island->getPosIndex(), left));
    lockSwipes(turnTime);
}

void MainScene::refreshInterfaceBtn(InterfaceButton& island, int place) {
    const rules::RingPlace target = ringPlace(place);
    // A press on the way would bring the island back to the front's size.
    island.setTouchEnable(false);
    island.stopAllActions();
    island.setZOrder(target.z);
    island.runAction(
        elasticOut(together(scaleTo(turnTime, target.scale), moveTo(turnTime, positionOf(target))), 1));
    // The new front island takes taps after 0.3 seconds, before its movement of 0.8 has ended.
    island.runAfter(0.3f, [&island, place] {
        island.setPosIndex(place);
        island.setTouchEnable(place == front);
        island.refreshStatus(place == front);
    });
}

void MainScene::lockSwipes(float seconds) {
    setTouchEnabled(false);
    scheduleOnce(&MainScene::refreshTouchStatus, seconds);
}

void MainScene::refreshTouchStatus() {
    setTouchEnabled(true);
}

rules::RingPlace MainScene::ringPlace(int place) const {
    return rules::ringPlace(place, explorePlace_, Global::toIns()->getDesignScale());
}

bool MainScene::takesTaps() const {
    return allows(getAcceptAction(), AcceptAction::Tap);
}

void MainScene::exploreBtnSelector() {
    if (!takesTaps())
        return;
    LoadingScene::travel(SceneId::Map, SceneId::Main);
    reportVisit("探险岛屿", StatisticalModel::Island::Explore);
}

void MainScene::shopBtnSelector() {
    if (!takesTaps())
        return;
    openPopup<ShopLayer>(*this, PopupTag::shop, "shop.json");
    reportVisit("商店岛屿", StatisticalModel::Island::Shop);
}

void MainScene::petHomeBtnSelector() {
    if (!takesTaps())
        return;
    openPetHome();
    reportVisit("精灵之家岛屿", StatisticalModel::Island::PetHome);
}

void MainScene::pvpBtnSelector() {
    // The arena opens nothing, so its visit is reported without the touch event and the island
    // count.
    showToast(*this, "即将开放，敬请期待！", zOrder::overlay);
    reportVisit("竞技岛屿");
}

// Taps are not checked here, since onEnter and the openPetHomeLayer event come this way as well.
void MainScene::openPetHome() {
    openPopup<PetHomeLayer>(*this, PopupTag::petHome, "home.json", UserData::getInstance()->getCurPetTag());
}

void MainScene::createCloudUp() {
    // Clouds take their height from the ring: the back place for the high ones, the left one for
    // the low.
    releaseHighClouds(*this, positionOf(ringPlace(back)).y);
}

void MainScene::createCloudMid() {
    releaseLowClouds(*this, positionOf(ringPlace(leftSide)).y);
}

} // namespace tilewander
