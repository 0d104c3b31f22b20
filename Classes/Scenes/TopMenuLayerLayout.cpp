/*
 * Builds the menu and places it against the edges of the visible screen. initUI runs the groups in
 * a fixed order, because later ones take their positions from earlier ones: the timers line up
 * with the main task button, and the last step needs the finished bottom row. Buttons and pictures
 * put straight on the layer carry the design scale themselves, while pictures inside a button
 * inherit it. The setters that follow the profile also fill the labels here, so their nodes must
 * exist before they are called.
 */
#include "Scenes/TopMenuLayer.h"

#include "Core/Global.h"
#include "Core/Lang.h"
#include "Core/PlistData.h"
#include "Core/UserData.h"
#include "Widgets/LabelAtlasUtil.h"
#include "Widgets/Placing.h"
#include "config/PetConfig.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

#include <cmath>

namespace tilewander {
namespace {

constexpr unsigned digitHeight = 16;
constexpr float margin = 10;
constexpr Point bottomCentre{0.5f, 0};

float designScale() {
    return Global::toIns()->getDesignScale();
}

/// A distance of the design, in whole units of this screen.
float getScaleFactor(float distance) {
    // At a scale of 0.75 a distance of 30 gives 22.5 and is cut to 22.
    return std::trunc(distance * designScale());
}

Rect screen() {
    return {Global::designOriginPos(), Global::designVisibleSize()};
}

Size sizeOnScreen(const UnitButton& button) {
    // Multiplies by the scale that addButton sets, so the result holds for buttons made there.
    return {button.getSize().width * designScale(), button.getSize().height * designScale()};
}

Sprite* addScaledPicture(Node& bar, std::string_view picture, const Placement& placement) {
    // For pictures that are children of the layer; a button's own pictures would be scaled twice.
    auto* sprite = addPicture(bar, picture, placement);
    sprite->setScale(designScale());
    return sprite;
}

void placeLeftOf(UnitButton& button, const UnitButton& neighbour, float gap) {
    // Steps from centre to centre by the neighbour's width, so the visible gap equals `gap` only
    // when both are equally wide. With a neighbour 100 wide at x 500 and a gap of 15, the button
    // lands at 385.
    button.setPosition(neighbour.getPosition() - Point{sizeOnScreen(neighbour).width + gap, 0});
}

void placeBottomLeft(UnitButton& button) {
    button.setPosition(screen().origin + sizeOnScreen(button).centre() + Point{margin, margin});
}

/// Hangs a picture from a button, its foot `drop` below the button's lower edge.
Sprite* addCaption(UnitButton& button, std::string_view picture, float drop) {
    // A button's children count from its centre, so half its unscaled height reaches the lower
    // edge.
    return addPicture(button, picture,
                      {.at = {0, -button.getSize().height / 2 - drop}, .anchor = bottomCentre, .z = 1});
}

template <class T>
T* addCentred(Node& parent, T* child) {
    // The parent's content size must be final by now, since the child is not moved if it changes
    // later.
    return addPlaced(parent, child, {.at = parent.getContentSize().centre()});
}

/// The plate under a timer's button, which shows either the countdown or a word for its end.
std::pair<GlyphLabel*, Node*> addTimerPlate(UnitButton& button, std::string_view word) {
    auto* plate = addCaption(button, "menu_yellow_frame.png", getScaleFactor(20));
    // Makes the digits 8 units lower than the plate; the plate must be taller than that, as the
    // result is unsigned.
    const auto height = static_cast<unsigned>(plate->getContentSize().height - 8);
    // Both lie on the same spot, and the timer's update method shows one and hides the other.
    // Callers unpack the pair in this order: countdown first, word second.
    return {addCentred(*plate, LabelAtlasUtil::timeAtlas(0, height)),
            addCentred(*plate, Sprite::createWithSpriteFrameName(word))};
}

} // namespace

void TopMenuLayer::initUI() {
    initUpUI();
    initMidUI();
    initTimers();
    initButtomUI();
    // This may slide the upgrade button to the recharge button's place, so the bottom row must
    // already be laid out.
    refreshTopButtonPos();
    rechargeBtn_->setPointVisilbe(UserData::getInstance()->getVipPackageNum() >= 1);
}

UnitButton* TopMenuLayer::addButton(std::string name, std::string_view face, Handler handler) {
    // The face must name a frame from a loaded sheet. The button comes back without a position,
    // because callers need its size to work one out.
    auto* button = UnitButton::createWithSprite(Sprite::createWithSpriteFrameName(face));
    button->setName(std::move(name));
    button->setScale(designScale());
    button->setCurScale(designScale());
    button->setSelector(this, handler);
    addChild(button);
    return button;
}

void TopMenuLayer::initUpUI() {
    diamondLabel_ = LabelAtlasUtil::dateAtlas(0, digitHeight);
    powerLabel_ = LabelAtlasUtil::progressAtlas(0, 0, digitHeight);
    coinLabel_ = LabelAtlasUtil::dateAtlas(0, digitHeight);
    // The setters write straight to the labels, so all three labels are created first.
    setDiamond();
    setPower();
    setCoin();

    auto* diamondBox = addBuyBox("diamondBox", diamondLabel_, &TopMenuLayer::addDiamondSelector);
    auto* powerBox = addBuyBox("powerBox", powerLabel_, &TopMenuLayer::addPowerBtnSelector);
    auto* coinBox = addBuyBox("coinBox", coinLabel_, &TopMenuLayer::addCoinBtnSelector);
    // The row grows leftwards from the top right corner. On a 960 by 640 screen with its origin at
    // 0, a box of 200 by 40 gets its centre at (850, 605).
    diamondBox->setPosition(Point{screen().right() - margin, screen().top() - 15} -
                            sizeOnScreen(*diamondBox).centre());
    placeLeftOf(*powerBox, *diamondBox, getScaleFactor(30));
    placeLeftOf(*coinBox, *powerBox, getScaleFactor(30));
    // The emblems read their box's position, so they come after all three boxes are placed.
    addEmblem(*diamondBox, "icon_diamond.png", 24);
    addEmblem(*powerBox, "icon_power.png", 18);
    addEmblem(*coinBox, "icon_coin.png", 24);

    initPetName(diamondBox->getPosition().y);
}

UnitButton* TopMenuLayer::addBuyBox(std::string name, GlyphLabel* label, Handler handler) {
    constexpr Point clearOfEmblem{11, 0};
    auto* box = addButton(std::move(name), "blue_frame.png", handler);
    box->setZoomTouch(false);
    // The label sits 11 units right of the centre, leaving the left end to the emblem.
    addPlaced(*box, label, {.at = clearOfEmblem, .z = 1});
    return box;
}

void TopMenuLayer::addEmblem(const UnitButton& box, std::string_view icon, float plusOffset) {
    // The emblem belongs to the layer and not to the box, so it is placed once and does not follow
    // a box that moves later.
    const Point leftEnd = box.getPosition() - Point{sizeOnScreen(box).width / 2, 0};
    addScaledPicture(*this, icon, {.at = leftEnd, .z = 1});
    addScaledPicture(*this, "add_btn.png",
                     {.at = leftEnd + Point{getScaleFactor(plusOffset), getScaleFactor(20)}, .z = 2});
}

void TopMenuLayer::initPetName(float y) {
    const auto* pet = PetConfig::getByTag(UserData::getInstance()->getCurPetTag());
    // Without a table entry for the current pet, the head, plate and name are all left out.
    if (!pet)
        return;
    auto* petHead = addScaledPicture(*this, Lang::format("pet_head%d.png", pet->id), {.z = 3});
    // The bounding box includes the scale, so the head is scaled first and placed afterwards. A
    // head 80 units square on screen, with the left edge at 0 and the top at 640, lands at (45,
    // 595).
    const Point half = petHead->getBoundingBox().size.centre();
    petHead->setPosition({screen().left() + half.x + 5, screen().top() - half.y - 5});

    const Point frame{petHead->getPosition().x + getScaleFactor(70), y};
    addScaledPicture(*this, "blue_frame.png", {.at = frame});
    // Anchored at its left middle, so a longer name grows to the right from a fixed start.
    addPlaced(*this, Label::create(pet->name, gameFont(), 18),
              {.at = frame - Point{getScaleFactor(25), 0}, .anchor = {0, 0.5f}, .z = 2})
        ->setScale(designScale());
}

void TopMenuLayer::initMidUI() {
    mainTaskBtn_ = addButton("mainTaskBtn", "menu_main_task.png", &TopMenuLayer::mainTaskSelector);
    const Size size = sizeOnScreen(*mainTaskBtn_);
    // The centre lies two button heights below the top edge, which leaves one and a half heights
    // free above the button.
    mainTaskBtn_->setPosition(
        {screen().left() + size.width / 2 + getScaleFactor(15), screen().top() - 2 * size.height});
    addCaption(*mainTaskBtn_, "menu_main_task_label.png", getScaleFactor(20));
    taskMark_ = addPicture(*mainTaskBtn_, "menu_mark.png", {.at = {5, -5}, .z = 1});

    sideTaskBtn_ = addButton("sideTaskBtn", "menu_side_task.png", &TopMenuLayer::taskSelector);
    sideTaskBtn_->setPosition(mainTaskBtn_->getPosition() +
                              Point{sizeOnScreen(*sideTaskBtn_).width + getScaleFactor(30), 0});
    addCaption(*sideTaskBtn_, "menu_side_task_label.png", getScaleFactor(20));
}

void TopMenuLayer::initTimers() {
    onlinePowerBtn_ =
        addButton("onlinePowerBtn", "icon_online_power.png", &TopMenuLayer::onLinePowerSelector);
    onlinePowerBtn_->setPosition(
        {screen().right() - sizeOnScreen(*onlinePowerBtn_).width / 2 - getScaleFactor(15),
         mainTaskBtn_->getPosition().y});
    poolBadge_ = addPicture(*onlinePowerBtn_, "red_bg.png", {.at = {0, 5}, .z = 1});
    poolLabel_ = addCentred(*poolBadge_, LabelAtlasUtil::dateAtlas(0, digitHeight));
    // The time label, the word, the badge and its digits must all be set before changePowerTime,
    // which touches each of them.
    std::tie(powerTimeLabel_, poolFullSprite_) = addTimerPlate(*onlinePowerBtn_, "online_power_full.png");
    changePowerTime();

    onlineGiftBtn_ = addButton("onlineGiftBtn", "icon_online_gift.png", &TopMenuLayer::onLineGiftSelector);
    placeLeftOf(*onlineGiftBtn_, *onlinePowerBtn_, getScaleFactor(30));
    std::tie(giftTimeLabel_, giftReadySprite_) = addTimerPlate(*onlineGiftBtn_, "get_reward_label.png");
    changeonLineRewardTime();
}

UnitButton* TopMenuLayer::addMenuButton(std::string name, std::string_view icon, std::string_view caption,
                                        Handler handler) {
    auto* button = addButton(std::move(name), "menu_common_bg.png", handler);
    // The icon hangs from the button's upper edge by its top centre, so icons of different heights
    // line up at the top.
    addPicture(*button, icon, {.at = {0, button->getSize().height / 2}, .anchor = {0.5f, 1}, .z = 1});
    addCaption(*button, caption, margin);
    return button;
}

void TopMenuLayer::initButtomUI() {
    auto* settingBtn = addMenuButton("settingBtn", "menu_setting.png", "menu_setting_label.png",
                                     &TopMenuLayer::settingSelector);
    auto* bagBtn = addMenuButton("bagBtn", "menu_bag.png", "menu_bag_label.png", &TopMenuLayer::bagSelector);
    honorBtn_ =
        addMenuButton("honorBtn", "menu_honor.png", "menu_honor_label.png", &TopMenuLayer::honorSelector);
    upgradeBtn_ = addMenuButton("petHomeBtn", "menu_up_grade.png", "menu_up_grade_label.png",
                                &TopMenuLayer::petHomeSelector);
    rechargeBtn_ = addMenuButton("rechargeBtn", "menu_recharge.png", "menu_recharge_label.png",
                                 &TopMenuLayer::addDiamondSelector);

    const Point half = sizeOnScreen(*settingBtn).centre();
    // The rest of the row depends on this position. With buttons 80 wide on screen, this centre is
    // 50 from the right edge and each further one 95 more: 145, 240 and so on.
    settingBtn->setPosition({screen().right() - half.x - margin, screen().bottom() + half.y + margin});
    const UnitButton* previous = settingBtn;
    // The list gives the order from right to left; each button is placed from the one before it.
    for (auto* button : {bagBtn, honorBtn_, upgradeBtn_, rechargeBtn_}) {
        placeLeftOf(*button, *previous, 15);
        previous = button;
    }
    upgradeBtn_->setPointVisilbe(showUpgradeBtnPoint());
}

void TopMenuLayer::showFirstGiftBtn() {
    firstGiftBtn_ = addMenuButton("firstGiftBtn", "first_recharge_gift.png", "first_recharge_gift_word.png",
                                  &TopMenuLayer::firstChargeGiftSelector);
    placeBottomLeft(*firstGiftBtn_);
    // The gift and back buttons share this corner. showBackBtn does not touch a gift button that
    // is already there, so it has to be called first for backMode_ to count.
    firstGiftBtn_->setVisible(!backMode_ && !UserData::getInstance()->getFirstChargeFinish());
    // The method tests firstGiftBtn_, so it can set the dot only after the pointer is assigned.
    showFirstGiftPoint();
}

void TopMenuLayer::showBackBtn(bool show) {
    backMode_ = show;
    auto* button =
        addMenuButton("backBtn", "menu_back.png", "menu_back_label.png", &TopMenuLayer::backSelector);
    placeBottomLeft(*button);
    button->setVisible(show);
}

void TopMenuLayer::refreshTopButtonPos() {
    const auto& profile = *UserData::getInstance();
    // The two flags are independent, and each only hides; nothing here makes a button visible
    // again.
    if (profile.getNoviceReward())
        upgradeBtn_->setVisible(false);
    if (profile.getFirstChargeReward()) {
        rechargeBtn_->setVisible(false);
        // The target is a fixed position, so a repeated refreshBtn event leaves the button in the
        // same place.
        upgradeBtn_->runAction(moveTo(0.3f, rechargeBtn_->getPosition()));
    }
}

} // namespace tilewander
