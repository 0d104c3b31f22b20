/*
 * Shows the current story task with its typed text and up to three rewards, and hands those
 * rewards over. Receiving lays a cover over the popup and flies the reward pictures to the bag;
 * when the picture of slot 1 arrives, refreshLayer finishes the task, credits the rewards and
 * moves the profile to the next task. The popup then closes or shows that task in the same layout,
 * and refreshReceive lifts the cover. task_ and rewards_ must change together, because the display
 * and the crediting both read them.
 */
#include "Scenes/Popup/MainTaskLayer.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/LoadingScene.h"
#include "Widgets/Displays.h"
#include "Widgets/Motions.h"
#include "Widgets/SceneCover.h"
#include "Widgets/Speech.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/MainTaskConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr int slotCount = 3;
constexpr int rewardZ = 100;
constexpr int storyLineWidth = 11;
constexpr int receiveCoverPriority = -600;
constexpr auto tray = "Image_1";
constexpr auto achievedStamp = "Image_6";
constexpr auto mouth = "Image_112";
constexpr auto eyelids = "Image_114";

/// The tutorial goes on from the rewards for these levels.
constexpr std::array taughtTargets{5, 10, 15, 25};

bool reportToTutorial() {
    return GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
}

void expectSlot(int slot) {
    log::expect(slot >= 1 && slot <= slotCount, "index should be bigger than 0 and smaller than 4");
}

} // namespace

MainTaskLayer::MainTaskLayer() {
    SpriteFrameCache::instance().addSpriteFramesWithFile("top_menu_res.plist");
    SpriteFrameCache::instance().addSpriteFramesWithFile("top_menu_layer.plist");
    Event::add(this, &MainTaskLayer::closePopup, Event::triggerClosePopup);
}

void MainTaskLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    initBagPoint();
    refreshUI();
}

// Finds the bag button on the screen, then turns that place into the tray's space. At scale 1 the
// button lies 41 + 10 + 82 + 15 = 148 in from the right edge and 42 + 10 = 52 from the bottom.
void MainTaskLayer::initBagPoint() {
    const float scale = Global::toIns()->getDesignScale();
    const Rect screen{Global::designOriginPos(), Global::designVisibleSize()};
    const Point bagButton{screen.right() - 41 * scale - 10 - (82 * scale + 15),
                          screen.bottom() + 42 * scale + 10};
    // The popup's own corner on the screen, taking it to be centred there: the screen's centre
    // less half the scaled layout.
    const Point corner = screen.centre() - getLayout()->getContentSize().centre() * getTargetScale();
    bagPoint_ =
        bagButton - corner - getLayout()->find(tray)->getPosition() + Point{scale < 1 ? 95.f : 20.f, 0};
}

void MainTaskLayer::refreshUI() {
    task_ = MainTaskConfig::getByTag(UserData::getInstance()->getMainTaskId());
    if (!log::expect(task_, "the current main task must be in its table"))
        return;
    initRewardItem();
    initUI();
}

void MainTaskLayer::initRewardItem() {
    rewards_ = {{ItemId::Coin, task_->coinNum},
                {ItemId::Diamond, task_->diamondNum},
                {task_->reward1, task_->reward1Num},
                {task_->reward2, task_->reward2Num}};
    // Dropping the empty amounts closes the gaps: 100 coins, 0 diamonds and 2 of reward1 fill
    // slots 1 and 2.
    std::erase_if(rewards_, [](const RewardItem& reward) { return reward.count <= 0; });
    // creditRewards pays from this same list, so the slots show just what the player gets.
    rewards_.resize(std::min<std::size_t>(rewards_.size(), slotCount));
}

void MainTaskLayer::initUI() {
    ui::Layout& layout = *getLayout();
    layout.setVisibleOf(achievedStamp, task_->getAchieve());
    blinkEyes(*layout.find(eyelids));
    showText(0.05f);
    showRewards();

    goButton_ = wireButton(layout, "goBtn", [this] { touchGoBtnEvent(); });
    goButton_->setAvailable(!task_->getAchieve());
    receiveButton_ = wireButton(layout, "reciveBtn", [this] { touchreceiveBtnEvent(); });
    receiveButton_->setAvailable(task_->isClaimable());
    // Only the last task is ever seen finished.
    layout.setVisibleOf("allDone", task_->getFinish());
}

void MainTaskLayer::showText(float interval) {
    ui::Layout& layout = *getLayout();
    layout.setTextOf("missionTitle", task_->name);
    layout.setTextOf("missionObject", task_->des2);
    typeText(*layout.find<ui::Label>("missionLabel"), task_->des1,
             {.lineWidth = storyLineWidth, .interval = interval, .mouth = layout.find(mouth)});
}

// Slots count from 1 and rewards_ from 0, so slot 2 shows rewards_[1]. Slots beyond the list lose
// their number background and get no picture.
std::vector<ui::Widget*> MainTaskLayer::showRewards() {
    ui::Layout& layout = *getLayout();
    std::vector<ui::Widget*> pictures;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const bool used = slot <= std::ssize(rewards_);
        layout.setVisibleOf(Lang::format("numBg_%d", slot), used);
        if (!used)
            continue;
        showCount(layout, Lang::format("itemNum_%d", slot), rewards_[slot - 1].count);
        pictures.push_back(createReward(slot, *layout.find(Lang::format("icon_bg_%d", slot))));
    }
    return pictures;
}

ui::Widget* MainTaskLayer::createReward(int slot, const ui::Widget& iconBg) {
    expectSlot(slot);
    const ItemId item = rewards_[slot - 1].id;
    auto* picture = item == ItemId::Coin ? ui::ImageView::create("coin_icon.png") : itemView(item);
    picture->setScale(0.95f);
    // getRewardAction finds the picture again by this name, and showNextTask reads the slot back
    // from its tag.
    picture->setName(Lang::format("reward_%d", slot));
    picture->setPosition(iconBg.getPosition());
    // The picture must be a child of the tray, because bagPoint_ is given in the tray's space.
    getLayout()->find(tray)->addChild(picture, rewardZ, slot);
    return picture;
}

// From the main page the button travels to the map. On the map the player is already there, so
// closing the popup is enough; other pages do nothing.
void MainTaskLayer::touchGoBtnEvent() {
    const PageTag page = UserData::getInstance()->getPageTag();
    log::info("userData->getPageTag() === {}", toInt(page));
    if (page == PageTag::Main) {
        LoadingScene::travel(SceneId::Map, SceneId::Main);
    } else if (page == PageTag::Map) {
        closePopup();
        reportToTutorial();
    }
}

void MainTaskLayer::touchreceiveBtnEvent() {
    // The cover doubles as the busy mark: while it stands, another touch cannot start a second
    // payout.
    if (receiveCover_ || !task_->isClaimable())
        return;
    receiveCover_ = SceneCover::create(receiveCoverPriority, 0);
    addChild(receiveCover_, zOrder::tip);
    rewardAction();
    analytics::event("116", Lang::format("领取主线-%s", task_->des2));
}

void MainTaskLayer::rewardAction() {
    for (int slot = 1; slot <= std::ssize(rewards_); ++slot)
        getRewardAction(slot);
    // With no picture to fly, no arrival would ever call refreshLayer, so it is called at once.
    if (rewards_.empty())
        refreshLayer();
}

void MainTaskLayer::getRewardAction(int slot) {
    expectSlot(slot);
    ui::Widget* picture = getLayout()->tryFind(Lang::format("reward_%d", slot));
    if (!log::expect(picture, "reward should not be NULL"))
        return;
    // Both control points are this one, the midpoint pushed aside. A flight from (0, 0) to (200,
    // 0) at scale 1 bends towards (200, 100).
    const Point bend =
        (picture->getPosition() + bagPoint_) / 2 + Point{100, 100} * Global::toIns()->getDesignScale();
    // The picture moves for half a second and the sound plays as it lands, while the fade is set
    // to a full second.
    auto flight = together(bezierTo(0.5f, bend, bend, bagPoint_), fadeOut(1), scaleTo(0.5f, 0.5f),
                           sequence(delay(0.5f), call([] { playSound("RECEIVE"); })));
    // The first slot's reward leaves last, so its arrival ends the receiving.
    const auto refresh = [this, slot](Node& arrived) {
        arrived.removeFromParent();
        if (slot == 1)
            refreshLayer();
    };
    // Slot 3 starts at once, slot 2 after 0.1 seconds and slot 1 after 0.2.
    picture->runAction(sequence(delay(0.1f * static_cast<float>(slotCount - slot)), std::move(flight),
                                callWithNode(refresh)));
    getLayout()->find(Lang::format("numBg_%d", slot))->runAction(fadeOut(1));
}

void MainTaskLayer::refreshLayer() {
    auto& profile = *UserData::getInstance();
    // A reference to the old task itself, so it still names that task after task_ has moved on.
    const MainTaskConfig& finished = *task_;
    task_->setFinish(true);
    // Must run before initRewardItem, which replaces rewards_ with those of the next task.
    creditRewards();

    // Tasks follow each other by id: after 7 comes 8, and an id without an entry means that the
    // last task is done.
    MainTaskConfig* next = MainTaskConfig::getByTag(finished.id + 1);
    if (next) {
        task_ = next;
        profile.setMainTaskId(next->id);
        initRewardItem();
    }
    profile.sendMainTaskEvent();

    // The tutorial is asked only after a task with one of the taught targets, and only if another
    // task follows. After the last task the popup closes in any case.
    if (!next || (std::ranges::count(taughtTargets, finished.target) > 0 && reportToTutorial()))
        closePopup();
    else
        showNextTask();
}

void MainTaskLayer::creditRewards() const {
    auto& profile = *UserData::getInstance();
    for (const auto& [item, count] : rewards_) {
        if (item == ItemId::Coin)
            profile.setCoin(profile.getCoin() + count);
        else if (item == ItemId::Diamond)
            profile.setDiamond(profile.getDiamond() + count);
        else
            profile.refreshConfig(item, count);
    }
}

// There are two ways on. If the new task is already achieved, the receive button stays and only
// the cover has to go. Otherwise the receive button and the stamp fade out, and the go button
// takes over.
void MainTaskLayer::showNextTask() {
    showText(0.01f);
    for (ui::Widget* picture : showRewards()) {
        const int slot = picture->getTag();
        picture->setOpacity(0);
        picture->runAction(sequence(fadeIn(0.3f), call([this, slot] {
                                        // With two or more rewards, the last picture lifts the
                                        // cover after its fade of 0.3 seconds. A single reward or
                                        // none leaves that to the timer or the button's fade
                                        // below.
                                        if (slot > 1 && slot == std::ssize(rewards_))
                                            refreshReceive();
                                    })));
        getLayout()->find(Lang::format("numBg_%d", slot))->runAction(fadeIn(0.5f));
    }

    if (task_->getAchieve()) {
        scheduleOnce(&MainTaskLayer::refreshReceiveStatus, 2);
        return;
    }
    receiveButton_->setTouchEnabled(false);
    receiveButton_->runAction(sequence(fadeOut(0.1f), hide(), call([this] { receiveBtnEnable(); })));
    getLayout()->find(achievedStamp)->runAction(sequence(fadeOut(0.2f), hide()));
}

// May run twice for one task, from the last picture and from the receive button's fade. The first
// call empties receiveCover_, so the second finds no cover to remove. It also cancels the
// two-second timer, which is then no longer needed.
void MainTaskLayer::refreshReceive() {
    unschedule(&MainTaskLayer::refreshReceiveStatus);
    if (Node* cover = std::exchange(receiveCover_, nullptr))
        cover->removeFromParent();
    Event::post(Event::refreshPieceProBar);
}

void MainTaskLayer::receiveBtnEnable() {
    refreshReceive();
    // The short fade-out comes before show, so that the button rises from nothing instead of
    // flashing up at full strength.
    goButton_->runAction(sequence(fadeOut(0.01f), show(), fadeIn(0.5f), call([this] { goBtnAble(); })));
}

void MainTaskLayer::goBtnAble() {
    goButton_->setTouchEnabled(true);
    // Only the task with the first taught target, 5, is reported here, once its go button can be
    // touched.
    if (task_->target == taughtTargets.front() && !task_->getFinish())
        reportToTutorial();
}

} // namespace tilewander
